// The archive's layout and its pieces, without a server: offsets agree with the bytes formatted, the
// ZIP64 fields appear exactly where a 32-bit field cannot hold the value, and the walk keeps its bounds.
#include "sharing/folder_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sharing/notify_text.h"
#include "test_util.h"

namespace {

// The size is only a number here, with no bytes behind it, so a 5 GiB entry costs nothing to lay
// out.
ArchiveEntry File(const std::string& name, std::uint64_t size) {
    ArchiveEntry e;
    e.name = name;
    e.size = size;
    e.mode = S_IFREG | 0644;
    return e;
}

// The caller writes the trailing slash into the name; it is not added here.
ArchiveEntry Folder(const std::string& name) {
    ArchiveEntry e;
    e.name = name;
    e.folder = true;
    e.mode = S_IFDIR | 0755;
    return e;
}

// Reads a little-endian field from its highest byte down, so 78 56 34 12 gives 0x12345678. The
// cast keeps bytes above 0x7F from sign-extending into the result. The string must hold four bytes
// from `at`.
std::uint32_t Read32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

// The archive as the layout places it, with its files' bytes stood in for by their sizes: every piece
// must begin where the layout says, and the whole must be as long as it says.
TEST(LayOutArchive, PiecesFallWhereTheLayoutSays) {
    const std::vector<std::vector<ArchiveEntry>> cases = {
        {},
        {Folder("a/")},
        {Folder("a/"), File("a/x", 10), Folder("a/b/"), File("a/b/\xc3\xa9", 0)},
        // Past 4 GiB: a large size, then entries whose local headers lie past the 32-bit offsets.
        {Folder("big/"), File("big/huge", 5ULL << 30), File("big/after", 3), File("big/z", 0xFFFFFFFFULL)},
    };
    for (const auto& entries : cases) {
        const ArchiveLayout layout = LayOutArchive(entries);
        // A running offset carried through all three parts in file order: local entries, central
        // directory, end records. A wrong length in one part shifts every check after it.
        std::uint64_t at = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(layout.localOffset[i], at) << i;
            at += FormatLocalHeader(entries[i]).size() + entries[i].size +
                  FormatDescriptor(entries[i], 0).size();
        }
        EXPECT_EQ(layout.centralOffset, at);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            at += FormatCentralHeader(entries[i], 0, layout.localOffset[i]).size();
        }
        EXPECT_EQ(layout.centralSize, at - layout.centralOffset);
        EXPECT_EQ(layout.total,
                  at + FormatArchiveEnd(entries.size(), layout.centralOffset, layout.centralSize).size());
    }
}

TEST(FormatArchive, Zip64OnlyWhereAFieldOverflows) {
    const ArchiveEntry small = File("s", 100);
    const ArchiveEntry edge = File("e", 0xFFFFFFFFULL);  // the marker itself: must go to ZIP64
    // A ZIP local header is 30 fixed bytes plus the name, here one byte. The size field is at
    // offset 18; the ZIP64 extra adds 20, a 4-byte header and two 8-byte sizes.
    EXPECT_EQ(FormatLocalHeader(small).size(), 31u);
    EXPECT_EQ(Read32(FormatLocalHeader(small), 18), 100u);
    EXPECT_EQ(FormatLocalHeader(edge).size(), 31u + 20);
    EXPECT_EQ(Read32(FormatLocalHeader(edge), 18), 0xFFFFFFFFu);
    // Signature, checksum and two sizes: 16 bytes with 4-byte sizes, 24 with 8-byte ones.
    EXPECT_EQ(FormatDescriptor(small, 0x12345678).size(), 16u);
    EXPECT_EQ(Read32(FormatDescriptor(small, 0x12345678), 4), 0x12345678u);
    EXPECT_EQ(FormatDescriptor(edge, 0).size(), 24u);
    // 46 fixed bytes plus the name. 0xFFFFFFFE is the last offset the 32-bit field can hold; one
    // more is the marker, and the real offset moves to a 12-byte extra.
    EXPECT_EQ(FormatCentralHeader(small, 1, 0xFFFFFFFEULL).size(), 47u);
    const std::string far = FormatCentralHeader(small, 1, 0xFFFFFFFFULL);
    EXPECT_EQ(far.size(), 47u + 12);
    EXPECT_EQ(Read32(far, 42), 0xFFFFFFFFu);
    // The entry count is a 16-bit field whose marker is 65535, so 65534 is the last plain count.
    // Past it come the 56-byte ZIP64 end record and its 20-byte locator.
    EXPECT_EQ(FormatArchiveEnd(65534, 0, 0).size(), 22u);
    EXPECT_EQ(FormatArchiveEnd(65535, 0, 0).size(), 22u + 56 + 20);
    EXPECT_EQ(FormatArchiveEnd(1, 0xFFFFFFFFULL, 0).size(), 22u + 56 + 20);
    // Bit 3 (a descriptor follows) for files only; bit 11 for names that are UTF-8.
    EXPECT_EQ(FormatLocalHeader(File("caf\xc3\xa9", 1))[7], 0x08);
    // A lone E9 byte is not valid UTF-8, so bit 11 stays clear. The flags are little-endian at
    // offsets 6 and 7: bit 3 is 0x08 in the first byte, bit 11 is 0x08 in the second.
    EXPECT_EQ(FormatLocalHeader(File("caf\xe9", 1))[7], 0x00);
    EXPECT_EQ(FormatLocalHeader(File("caf\xe9", 1))[6], 0x08);
    EXPECT_EQ(FormatLocalHeader(Folder("d/"))[6], 0x00);
}

TEST(ArchiveTag, ChangesWithAnyNameSizeOrTime) {
    const std::vector<ArchiveEntry> base = {Folder("a/"), File("a/x", 1)};
    auto renamed = base;
    renamed[1].name = "a/y";
    auto grown = base;
    grown[1].size = 2;
    auto touched = base;
    touched[1].mtimeNs = 1;
    auto joined = base;  // names that would run together without a separator
    // Both pairs of names concatenate to "a/a/x".
    joined[0].name = "a/a";
    joined[1].name = "/x";
    EXPECT_EQ(ArchiveTag(base), ArchiveTag(base));
    for (const auto& other : {renamed, grown, touched, joined}) {
        EXPECT_NE(ArchiveTag(other), ArchiveTag(base));
    }
    EXPECT_EQ(ArchiveTag(base).front(), '"');
    EXPECT_EQ(ArchiveTag(base).back(), '"');
}

class WalkTest : public testing::Test {
protected:
    void SetUp() override { m_dir = MakeTestDir("halvane-walk"); }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(WalkTest, BoundsRefuseTheWholeFolder) {
    std::filesystem::create_directories(m_dir / "f" / "a" / "b");
    for (const char* name : {"1", "2", "3"}) {
        std::ofstream(m_dir / "f" / name) << name;
    }
    const std::string path = (m_dir / "f").string();
    // The tree fits both bounds exactly: six entries counting "f/" itself, and "f/a/b/" two levels
    // below the top.
    const FolderWalk whole = WalkSharedFolder(path, "f", ::geteuid(), 6, 2);
    ASSERT_EQ(whole.result, FolderWalk::kOk);
    std::vector<std::string> names;
    for (const ArchiveEntry& e : whole.entries) {
        names.push_back(e.name);
    }
    // A folder comes before its contents, and siblings are in name order whatever order the file
    // system lists them in.
    EXPECT_EQ(names, (std::vector<std::string>{"f/", "f/1", "f/2", "f/3", "f/a/", "f/a/b/"}));
    // Each pair lowers one bound by one. The walk must then return no entries at all, so a partial
    // list cannot pass for the whole folder.
    for (const auto& [entries, depth] : {std::pair{std::size_t{5}, 2}, std::pair{std::size_t{6}, 1}}) {
        const FolderWalk cut = WalkSharedFolder(path, "f", ::geteuid(), entries, depth);
        EXPECT_EQ(cut.result, FolderWalk::kTooLarge) << entries << " " << depth;
        EXPECT_TRUE(cut.entries.empty());
    }
    // A regular file and a missing path give the same result.
    EXPECT_EQ(WalkSharedFolder((m_dir / "f" / "1").string(), "1", ::geteuid()).result,
              FolderWalk::kNotFolder);
    EXPECT_EQ(WalkSharedFolder((m_dir / "none").string(), "none", ::geteuid()).result,
              FolderWalk::kNotFolder);
}

TEST_F(WalkTest, TopNameIsNeverEmptyOrUp) {
    std::filesystem::create_directory(m_dir / "f");
    // Such a top name would give entries an absolute or parent-relative path when unpacked, so
    // "folder" takes its place.
    for (const char* top : {"", ".", ".."}) {
        const FolderWalk walk = WalkSharedFolder((m_dir / "f").string(), top, ::geteuid());
        ASSERT_EQ(walk.result, FolderWalk::kOk);
        EXPECT_EQ(walk.entries.front().name, "folder/");
    }
}

TEST(ArchiveNotice, WrittenAndReadBack) {
    char out[256];
    ArchiveNote note{1, 2, 3, 4, 5, false};
    // The size is 5 GiB, which needs more than 32 bits, and the path holds a space, so the reader
    // must take the rest of the line as the path.
    FormatArchiveNotice(out, sizeof out, 5368709120, note, "/home/u/my album");
    EXPECT_STREQ(out, "ARCHIVE 5368709120 1 2 3 4 5 0 /home/u/my album");
    const ServerNotice read = ParseServerNotice(out);
    ASSERT_EQ(read.kind, ServerNotice::kArchive);
    EXPECT_EQ(read.archiveBytes, 5368709120u);
    // The sum of the five counts, 1+2+3+4+5; the flag is not part of it.
    EXPECT_EQ(read.archive.LeftOut(), 15u);
    EXPECT_FALSE(read.archive.tooLarge);
    EXPECT_EQ(read.path, "/home/u/my album");
    // In turn: one number too few, a size that is not a number, a flag other than 0 or 1, and a
    // negative count.
    for (const char* bad : {"ARCHIVE 1 2 3 4 5 0 /p", "ARCHIVE x 0 0 0 0 0 0 /p", "ARCHIVE 1 0 0 0 0 0 2 /p",
                            "ARCHIVE 1 -1 0 0 0 0 0 /p"}) {
        EXPECT_EQ(ParseServerNotice(bad).kind, ServerNotice::kNone) << bad;
    }
}

}  // namespace

// A shared folder downloaded as one ZIP archive, end to end over loopback: read back by real readers
// (archive_check.py), resumed at many offsets, revalidated, and cut when a file changes under it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include "server/runtime.h"
#include "server_fixture.h"
#include "sharing/folder_archive.h"

namespace {

// `target` goes into the request line unchanged, so blanks and non-ASCII bytes must already be
// percent-encoded. `extra` holds complete lines, each with its own CRLF; the blank line that ends
// the head is added here.
std::string Get(const std::string& target, const std::string& extra = "") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

struct Answer {
    std::string head;
    std::string body;
};

// The blank line stays with the head, so head and body sizes add up to all that was received; the
// growing file test relies on that. Without a blank line everything counts as head and the body is
// empty.
Answer Split(const std::string& all) {
    const std::size_t end = all.find("\r\n\r\n");
    if (end == std::string::npos) {
        return {all, ""};
    }
    return {all.substr(0, end + 4), all.substr(end + 4)};
}

// The value of a head's line `key` ("ETag: "), or "" when it has none.
std::string HeadValue(const std::string& head, const std::string& key) {
    // Searching with the CRLF in front ties the key to the start of a line, so "Range: " cannot
    // match inside "Content-Range: ". The status line has no CRLF before it and is never matched.
    const std::size_t at = head.find("\r\n" + key);
    if (at == std::string::npos) {
        return "";
    }
    const std::size_t from = at + 2 + key.size();
    return head.substr(from, head.find("\r\n", from) - from);
}

// The temporary stream is destroyed at the end of the statement, so the bytes are in the file
// before the caller goes on. An existing file is replaced.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the readers over `archive`; their complaints, or "" when they all agree with `folder`.
std::string CheckWithReaders(const std::string& archive, const std::string& folder, const std::string& top,
                             const std::string& options = "") {
    // The paths are put in single quotes, so they must not contain one themselves. `options` is
    // left unquoted to allow several words, and callers quote their own values. Standard error is
    // joined to the output so that complaints reach the returned text.
    const std::string command = std::string("python3 ") + ARCHIVE_CHECK + " '" + archive + "' '" + folder +
                                "' '" + top + "' " + options + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return "cannot run " + command;
    }
    std::string out;
    char buffer[4096];
    std::size_t n;
    // Reading to the end before pclose lets the command finish writing however much it has to say.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // Success is judged by the status alone. A failure without output still gives a text, since ""
    // means agreement. The number is the wait status as pclose returns it, so on Linux an exit
    // code of 1 reads "exit 256".
    return status == 0 ? "" : (out.empty() ? "exit " + std::to_string(status) : out);
}

// Stops at the first tool the shell cannot find and names it on standard error. Callers ask before
// building their folders, so a machine without the tools skips the test instead of failing it.
bool ReadersMissing() {
    for (const char* tool : {"python3", "unzip", "bsdtar", "7zz"}) {
        const std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "missing %s\n", tool);
            return true;
        }
    }
    return false;
}

class ArchiveTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        PublishAllowedAddrs({Addr("127.0.0.3")});
    }

    // Shares the folder `name` of the test folder as the only row.
    std::string Share(const std::string& name) {
        const std::string path = PathOf(name);
        PublishSharedFiles({path});
        return path;
    }

    // Downloads `target` into the file `into`, writing runs of zero bytes as holes so that the archive
    // of a sparse file takes no more disk than the file; returns the head.
    std::string DownloadTo(const std::string& target, const std::string& into, std::uint64_t& bodyBytes) {
        Client client(m_port, "127.0.0.3");
        // A first send reads every file for its CRC: 66000 of them under ThreadSanitizer on a busy machine
        // took longer than the client's usual 20 s between two reads.
        const timeval limit{120, 0};
        ::setsockopt(client.Get().Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        client.Send(Get(target));
        std::string head;
        while (head.find("\r\n\r\n") == std::string::npos) {
            // The head is taken in steps of one byte so that it stops right at the blank line; the
            // recv loop below then starts with the first body byte.
            const std::string some = client.Read(1);
            // The connection ended within the head: the caller gets what came, no file is made and
            // `bodyBytes` keeps its earlier value.
            if (some.empty()) {
                return head;
            }
            head += some;
        }
        const int fd = ::open(into.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
        std::vector<char> buffer(1 << 20);
        bodyBytes = 0;
        ssize_t n;
        while ((n = ::recv(client.Get().Get(), buffer.data(), buffer.size(), 0)) > 0) {
            // Each received piece is judged as a whole: all zeros moves the file position on and
            // leaves a hole, while a single other byte has the entire piece written.
            if (std::all_of(buffer.begin(), buffer.begin() + n, [](char c) { return c == 0; })) {
                ::lseek(fd, n, SEEK_CUR);
            } else {
                EXPECT_EQ(::write(fd, buffer.data(), static_cast<std::size_t>(n)), n);
            }
            bodyBytes += static_cast<std::uint64_t>(n);
        }
        // Seeking past the end does not lengthen a file, so if the last piece was all zeros the
        // file would be too short without this.
        EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(bodyBytes)), 0);
        ::close(fd);
        return head;
    }

    // The one ARCHIVE text the server gave so far.
    std::string ArchiveText() {
        // Returns the first match in the order of the texts, so a test that causes several
        // archives must ask before the next one is sent. rfind with position 0 is a test for a
        // prefix.
        for (const std::string& text : m_receiver.Texts()) {
            if (text.rfind("ARCHIVE ", 0) == 0) {
                return text;
            }
        }
        return "";
    }
};

// A folder tree made by a test: `make` fills the folder at its path.
struct FolderCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*make)(const std::filesystem::path& folder);
    bool extract = true;  // bsdtar extracts it too (not a 5 GiB file)
    friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

const FolderCase kFolderCases[] = {
    {"Empty", [](const std::filesystem::path&) {}},
    {"Nested",
     [](const std::filesystem::path& f) {
         // The innermost folder holds nothing, so it can only come back if folders are entries of
         // their own, not merely parts of file names.
         std::filesystem::create_directories(f / "a" / "b" / "empty");
         WriteFile(f / "top.txt", "top\n");
         WriteFile(f / "a" / "one.bin", std::string(200000, 'x'));
         WriteFile(f / "a" / "b" / "zero", "");
         WriteFile(f / "a" / "b" / "with space & 'quote'.txt", "q");
         // Gives one file execute bits, unlike its neighbours. A failed ASSERT in these lambdas
         // leaves only the lambda; the test that called it goes on.
         ASSERT_EQ(::chmod((f / "top.txt").c_str(), 0755), 0);
     }},
    {"NamesNotAllUtf8",
     [](const std::filesystem::path& f) {
         WriteFile(f / "caf\xc3\xa9.txt", "utf-8");
         // A lone 0xE9 is not valid UTF-8, so this name and the one above need different treatment
         // although both show the same word.
         WriteFile(f / "caf\xe9.txt", "latin-1");
         std::filesystem::create_directory(f / "\xe6\x97\xa5\xe6\x9c\xac");
         // 0xFF and 0xFE never occur in UTF-8. The folder's own name is valid, so one archive path
         // mixes both kinds.
         WriteFile(f / "\xe6\x97\xa5\xe6\x9c\xac" / "\xff\xfe", "not utf-8 at all");
     }},
    {"MoreEntriesThanClassicZipHolds",
     [](const std::filesystem::path& f) {
         // 66000 entries: past 65535, the end record needs ZIP64.
         for (int d = 0; d < 66; ++d) {
             // 66 folders with 999 files each make 65934 files, and with the folders themselves
             // 66000 entries.
             const std::filesystem::path sub = f / std::to_string(d);
             std::filesystem::create_directory(sub);
             for (int i = 0; i < 999; ++i) {
                 const int fd =
                     ::open((sub / std::to_string(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
                 ASSERT_GE(fd, 0);
                 ::close(fd);
             }
         }
     }},
    {"FileOver4GiB",
     [](const std::filesystem::path& f) {
         const int fd = ::open((f / "huge.bin").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
         ASSERT_GE(fd, 0);
         // Only the length is set, so the 5 GiB file takes almost no disk space.
         ASSERT_EQ(::ftruncate(fd, 5LL << 30), 0);
         // The mark lies 7 bytes past 4 GiB. A reader or writer that cuts offsets to 32 bits would
         // put it at byte 7 or lose it, which a file of nothing but zeros would not reveal.
         ASSERT_EQ(::pwrite(fd, "MARK", 4, (4LL << 30) + 7), 4);
         ::close(fd);
         WriteFile(f / "after.txt", "after the large file, at an offset past 4 GiB");
     },
     false},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time, next to the one ArchiveTest already has.
class ArchiveReadersTest : public ArchiveTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(ArchiveReadersTest, EveryReaderReadsTheFolderBack) {
    if (ReadersMissing()) {
        GTEST_SKIP() << "python3, unzip, bsdtar or 7zz is missing (scripts/deps installs them)";
    }
    const std::filesystem::path folder = m_dir / "album";
    std::filesystem::create_directory(folder);
    // The folder is filled before it is shared, so the archive describes a finished tree.
    GetParam().make(folder);
    const std::string path = Share("album");
    const std::string archive = (m_dir / "album.zip").string();
    std::uint64_t bytes = 0;
    const std::string head = DownloadTo("/album", archive, bytes);
    EXPECT_EQ(head.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << head;
    // The length is announced before the body is sent, so it must have been worked out ahead; here
    // it is held against the bytes that really came.
    EXPECT_EQ(HeadValue(head, "Content-Length: "), std::to_string(bytes));
    EXPECT_EQ(HeadValue(head, "Content-Type: "), "application/zip");
    EXPECT_EQ(HeadValue(head, "Content-Disposition: "), "attachment; filename=\"album.zip\"");
    EXPECT_EQ(CheckWithReaders(archive, folder.string(), "album", GetParam().extract ? "" : "--no-extract"),
              "");
    // After the byte count come six counters, all 0 because nothing was left out and no bound was
    // passed.
    EXPECT_EQ(ArchiveText(), "ARCHIVE " + std::to_string(bytes) + " 0 0 0 0 0 0 " + path);
    // The last FILE text counts the archive's bytes.
    ASSERT_TRUE(WaitUntil([&] { return m_receiver.Texts().back().rfind("FILE ", 0) == 0; }));
    EXPECT_EQ(m_receiver.Texts().back(), "FILE " + std::to_string(bytes) + " -> 127.0.0.3 0 " + path);
}

INSTANTIATE_TEST_SUITE_P(Folders, ArchiveReadersTest, testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArchiveTest, ResumedAtAnyOffsetGivesTheSameArchive) {
    const std::filesystem::path folder = m_dir / "photos";
    std::filesystem::create_directories(folder / "day 2");
    // A fixed seed gives the same file sizes, contents and offsets in every run, so a failing
    // offset can be reproduced.
    std::mt19937 random(20261214);
    for (int i = 0; i < 12; ++i) {
        std::string bytes(random() % 300000, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random());
        }
        // Even numbers go to the top folder, odd ones to "day 2", so offsets fall into files at
        // both levels.
        WriteFile(folder / (i % 2 == 0 ? "" : "day 2") / ("IMG_" + std::to_string(i) + ".jpg"), bytes);
    }
    Share("photos");
    // Ranges first, before any whole download: the CRCs of the files before each offset are computed,
    // not remembered.
    std::vector<std::uint64_t> offsets;
    for (int i = 0; i < 40; ++i) {
        // Twelve files of up to 299999 bytes average about 1.8 MB in total, so an offset may land
        // beyond the archive; the check below allows for that.
        offsets.push_back(random() % 1900000);
    }
    std::vector<Answer> parts;
    for (const std::uint64_t offset : offsets) {
        parts.push_back(
            Split(Exchange(Get("/photos", "Range: bytes=" + std::to_string(offset) + "-\r\n"), "127.0.0.3")));
    }
    const Answer whole = Split(Exchange(Get("/photos"), "127.0.0.3"));
    // Every later comparison uses this body as the reference, so the test stops here if it came
    // incomplete.
    ASSERT_EQ(HeadValue(whole.head, "Content-Length: "), std::to_string(whole.body.size()));
    const std::string tag = HeadValue(whole.head, "ETag: ");
    ASSERT_FALSE(tag.empty());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::uint64_t offset = offsets[i];
        SCOPED_TRACE(offset);
        // An offset equal to the size is past the last byte too and has nothing to send.
        if (offset >= whole.body.size()) {
            EXPECT_EQ(parts[i].head.rfind("HTTP/1.0 416 ", 0), 0u);
            continue;
        }
        EXPECT_EQ(parts[i].head.rfind("HTTP/1.0 206 Partial Content\r\n", 0), 0u) << parts[i].head;
        EXPECT_EQ(HeadValue(parts[i].head, "Content-Range: "), "bytes " + std::to_string(offset) + "-" +
                                                                   std::to_string(whole.body.size() - 1) +
                                                                   "/" + std::to_string(whole.body.size()));
        EXPECT_EQ(HeadValue(parts[i].head, "ETag: "), tag);
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of binary data, as
        // EXPECT_EQ would.
        EXPECT_TRUE(whole.body.substr(0, offset) + parts[i].body == whole.body);
    }
    // A resume under the same validator, now from remembered CRCs.
    const Answer again =
        Split(Exchange(Get("/photos", "Range: bytes=1000-\r\nIf-Range: " + tag + "\r\n"), "127.0.0.3"));
    // This also proves that the range was honoured: a 200 would have carried the whole archive,
    // 1000 bytes more.
    EXPECT_TRUE(again.body == whole.body.substr(1000));
}

TEST_F(ArchiveTest, AChangedFolderGivesTheWholeNewArchiveUnderIfRange) {
    const std::filesystem::path folder = m_dir / "docs";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "a.txt", std::string(70000, 'a'));
    Share("docs");
    const Answer before = Split(Exchange(Get("/docs"), "127.0.0.3"));
    const std::string tag = HeadValue(before.head, "ETag: ");
    WriteFile(folder / "b.txt", "new");
    const std::string range = "Range: bytes=100-\r\n";
    // The tag is from before b.txt was added. Bytes from 100 on of the new archive would not fit
    // the client's first 100 of the old one, so the Range must be ignored and everything sent.
    const Answer stale = Split(Exchange(Get("/docs", range + "If-Range: " + tag + "\r\n"), "127.0.0.3"));
    EXPECT_EQ(stale.head.rfind("HTTP/1.0 200 OK\r\n", 0), 0u) << stale.head;
    const std::string newTag = HeadValue(stale.head, "ETag: ");
    EXPECT_NE(newTag, tag);
    EXPECT_EQ(HeadValue(stale.head, "Content-Length: "), std::to_string(stale.body.size()));
    EXPECT_NE(stale.body.find("docs/b.txt"), std::string::npos);
    // The current validator, or none, lets the Range hold; a date is no validator of an archive.
    const Answer fresh = Split(Exchange(Get("/docs", range + "If-Range: " + newTag + "\r\n"), "127.0.0.3"));
    EXPECT_EQ(fresh.head.rfind("HTTP/1.0 206 ", 0), 0u);
    EXPECT_TRUE(fresh.body == stale.body.substr(100));
    const Answer dated =
        Split(Exchange(Get("/docs", range + "If-Range: Mon, 14 Dec 2026 10:00:00 GMT\r\n"), "127.0.0.3"));
    EXPECT_EQ(dated.head.rfind("HTTP/1.0 200 ", 0), 0u);
}

TEST_F(ArchiveTest, WhatMayNotGoInIsLeftOutCountedAndNeverBlocks) {
    if (ReadersMissing()) {
        GTEST_SKIP() << "python3, unzip, bsdtar or 7zz is missing (scripts/deps installs them)";
    }
    const std::filesystem::path folder = m_dir / "mixed";
    std::filesystem::create_directory(folder);
    WriteFile(folder / "kept.txt", "kept");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);  // opening it for reading would block
    // A backslash is an ordinary character in a name here, so this is one file directly in the
    // folder.
    WriteFile(folder / "..\\..\\evil.txt", "a name that leads up under Windows");
    WriteFile(m_dir / "outside.txt", "outside");
    // This link is absent from `leftOut`: it is expected in the archive although its target lies
    // outside the folder.
    std::filesystem::create_symlink(m_dir / "outside.txt", folder / "link-to-file");  // the owner's link
    std::filesystem::create_symlink("nowhere", folder / "dangling");
    std::filesystem::create_directory(folder / "sub");
    std::filesystem::create_symlink("..", folder / "sub" / "up");  // a loop back to the top
    // Paths relative to the shared folder, handed to the readers' check as entries that must be
    // absent.
    std::vector<std::string> leftOut = {"fifo", "..\\..\\evil.txt", "dangling", "sub/up"};
    unsigned foreign = 0;
    // Giving a file to another user needs root, so these three entries and their count exist only
    // then.
    if (::geteuid() == 0) {
        // Another user's file, folder and link, in a folder of the owner's.
        WriteFile(folder / "theirs.txt", "theirs");
        ASSERT_EQ(::chown((folder / "theirs.txt").c_str(), 4343, 4343), 0);
        std::filesystem::create_directory(folder / "their-folder");
        ASSERT_EQ(::chown((folder / "their-folder").c_str(), 4343, 4343), 0);
        std::filesystem::create_symlink("kept.txt", folder / "their-link");
        // lchown changes the link itself. chown would follow it and give away kept.txt, which has
        // to stay in the archive.
        ASSERT_EQ(::lchown((folder / "their-link").c_str(), 4343, 4343), 0);
        leftOut.insert(leftOut.end(), {"theirs.txt", "their-folder", "their-link"});
        foreign = 3;
    }
    const std::string path = Share("mixed");
    const std::string archive = (m_dir / "mixed.zip").string();
    std::uint64_t bytes = 0;
    DownloadTo("/mixed", archive, bytes);
    std::string options;
    for (const std::string& name : leftOut) {
        // Inside single quotes the shell leaves the backslashes of the odd name alone.
        options += " --left-out '" + name + "'";
    }
    EXPECT_EQ(CheckWithReaders(archive, folder.string(), "mixed", options), "");
    // The first counter is for the other user's entries, 3 as root and 0 otherwise. The four ones
    // match the four entries left out for other reasons, and the final 0 says that no bound was
    // passed.
    EXPECT_EQ(ArchiveText(),
              "ARCHIVE " + std::to_string(bytes) + " " + std::to_string(foreign) + " 1 1 1 1 0 " + path);
    // Comes last so that all checks above have run; the skip only records that the foreign entries
    // were not covered.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user's file, folder and link need root (chown): the rest was checked";
    }
}

TEST_F(ArchiveTest, FolderOverTheBoundsIsNotFoundAndTold) {
    std::filesystem::path deep = m_dir / "deep";
    // Counting from 0 through kMaxArchiveDepth + 1 makes kMaxArchiveDepth + 2 levels below "deep",
    // past the bound.
    for (int i = 0; i <= kMaxArchiveDepth + 1; ++i) {
        deep /= "d";
    }
    std::filesystem::create_directories(deep);
    const std::string path = Share("deep");
    EXPECT_EQ(Exchange(Get("/deep"), "127.0.0.3"), kNotFound);
    // No bytes were sent, and the last of the six counters marks the folder as over a bound. The
    // text is read before the second request.
    EXPECT_EQ(ArchiveText(), "ARCHIVE 0 0 0 0 0 0 1 " + path);
    // Removed from under its row, the folder is no longer there to send at all.
    std::filesystem::remove_all(m_dir / "deep");
    EXPECT_EQ(Exchange(Get("/deep"), "127.0.0.3"), kNotFound);
}

TEST_F(ArchiveTest, AFileThatGrowsWhileSentEndsTheConnection) {
    const std::filesystem::path folder = m_dir / "live";
    std::filesystem::create_directory(folder);
    // 64 MiB is meant to exceed what the socket buffers hold, so the server cannot finish while
    // the client is not reading.
    const std::size_t size = 64 << 20;
    WriteFile(folder / "growing.log", std::string(size, 'g'));
    WriteFile(folder / "z-after.txt", "after");
    Share("live");
    Client client(m_port, "127.0.0.3");
    client.Send(Get("/live"));
    const std::string start = client.Read(4096);
    // Relies on the whole head being in the first read; stoull throws if the line is absent.
    const std::uint64_t length = std::stoull(HeadValue(Split(start).head, "Content-Length: "));
    // The server is held up by the client's full window; the file grows meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    { std::ofstream(folder / "growing.log", std::ios::binary | std::ios::app) << "more"; }
    const std::string rest = client.ReadAll();
    // The body bytes of the first read plus the rest stay below the announced length. That
    // shortfall is how the client learns that the download is broken, since the head with its 200
    // was long gone.
    EXPECT_LT(start.size() - Split(start).head.size() + rest.size(), length);
    // The retry gets the folder as it is now, whole.
    const Answer retry = Split(Exchange(Get("/live"), "127.0.0.3"));
    EXPECT_EQ(HeadValue(retry.head, "Content-Length: "), std::to_string(retry.body.size()));
    // Exactly the four bytes of "more" are added: file contents are stored uncompressed, and the
    // rest of the archive keeps its size.
    EXPECT_EQ(retry.body.size(), length + 4);
}

TEST_F(ArchiveTest, AFileRowIsServedAsBefore) {
    MakeFile("plain.bin", 1000);
    PublishSharedFiles({PathOf("plain.bin")});
    const Answer answer = Split(Exchange(Get("/plain.bin"), "127.0.0.3"));
    EXPECT_EQ(answer.head, WholeFileHead(1000, "filename=\"plain.bin\""));
    // A single file goes out without an archive, so no ARCHIVE text may appear.
    EXPECT_EQ(ArchiveText(), "");
}

TEST_F(ArchiveTest, NonAsciiFolderNameIsGivenByFilenameStar) {
    std::filesystem::create_directory(m_dir / "\xc3\xa9t\xc3\xa9 2026");
    Share("\xc3\xa9t\xc3\xa9 2026");
    // The request carries the name percent-encoded, and it must match the raw UTF-8 name of the
    // row. In the answer ".zip" is appended to both forms of the name, the one with underscores
    // and the exact one.
    const Answer answer = Split(Exchange(Get("/%C3%A9t%C3%A9%202026"), "127.0.0.3"));
    EXPECT_EQ(HeadValue(answer.head, "Content-Disposition: "),
              "attachment; filename=\"__t__ 2026.zip\"; filename*=UTF-8''%C3%A9t%C3%A9%202026.zip");
}

}  // namespace

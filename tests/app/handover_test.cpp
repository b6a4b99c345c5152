// The hand-over message between two starts, the command line, and the running program's end of the
// local socket against peers that send garbage, too much, or nothing.
#include "app/handover.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/hand_over_receiver.h"
#include "app/instance.h"
#include "platform/socket.h"
#include "test_util.h"

namespace {

using namespace std::string_literals;

TEST(HandOver, WhatIsFormattedReadsBack) {
    // The paths hold a space, bytes that are not UTF-8 and a line break: records end with a NUL,
    // which no path can contain, so other bytes need no escaping. The last rows set quit and
    // background apart, so that neither can be read back as the other.
    const HandOver messages[] = {
        {},
        {{"/a b/c.txt", "/\xff\xfe/\xe9t\xe9", "/x\ny"}, "token-123_ABC", "host;1234 TIME567"},
        {{"/only"}, "", "startup"},
        {{}, "token", "startup", true},
        {{}, "", "", true},
        {{"/in/background"}, "", "id", false, true},
    };
    for (const HandOver& m : messages) {
        const std::optional<HandOver> read = ParseHandOver(FormatHandOver(m));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->files, m.files);
        EXPECT_EQ(read->activationToken, m.activationToken);
        EXPECT_EQ(read->startupId, m.startupId);
        EXPECT_EQ(read->quit, m.quit);
        EXPECT_EQ(read->background, m.background);
    }
    // The exact bytes are pinned because the two starts may be different builds. Each record is a
    // letter, its value and a NUL; an empty token or startup id gets no record at all, and E
    // closes the message. The s suffix keeps the NULs inside the literal, where a plain C string
    // would end at the first.
    EXPECT_EQ(FormatHandOver({{"/f"}, "t", ""}), "halvane-hand-over/1\0F/f\0At\0E\0"s);
    EXPECT_EQ(FormatHandOver({{}, "", "", true}), "halvane-hand-over/1\0Q\0E\0"s);
}

TEST(HandOver, AnythingButAWholeMessageIsRefused) {
    const std::string header = "halvane-hand-over/1\0"s;
    // Each row breaks one rule of the format: the header, the closing E with its NUL and nothing
    // after it, absolute paths, known letters, no repeats except of F, and a fixed order of
    // records. Rows with a NUL inside need the s suffix, or the literal would be cut short and
    // test something else.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header alone", header},
        {"other header", "halvane-hand-over/2\0E\0"s},
        {"no end", header + "F/a\0"s},
        {"end without its NUL", header + "E"},
        {"bytes after the end", header + "E\0F/a\0"s},
        {"a value after E", header + "Ex\0"s},
        {"relative path", header + "Fa.txt\0E\0"s},
        {"empty path", header + "F\0E\0"s},
        {"empty record", header + "\0E\0"s},
        {"unknown record", header + "X1\0E\0"s},
        {"two tokens", header + "Aa\0Ab\0E\0"s},
        {"a file after the token", header + "Aa\0F/b\0E\0"s},
        {"the id before the token", header + "Sa\0Ab\0E\0"s},
        {"control byte in a token", header + "Aa\nb\0E\0"s},
        {"token too long", header + "A" + std::string(4097, 't') + "\0E\0"s},
        {"too long", header + "F/" + std::string(kMaxHandOverSize, 'x') + "\0E\0"s},
        {"two quits", header + "Q\0Q\0E\0"s},
        {"a value after Q", header + "Qx\0E\0"s},
        {"the id after the quit", header + "Q\0Sa\0E\0"s},
        {"two backgrounds", header + "B\0B\0E\0"s},
        {"a value after B", header + "Bx\0E\0"s},
        {"the background after the quit", header + "Q\0B\0E\0"s},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ParseHandOver(c.bytes)) << c.name;
    }
    // The other side of the limit: a token of 4096 bytes is taken, while the row above with 4097
    // is refused. Without this line a parser that refused long tokens far too early would still
    // pass.
    EXPECT_TRUE(ParseHandOver(header + "A" + std::string(4096, 't') + "\0E\0"s));
}

TEST(HandOver, TooManyNamesHandOverWhatFits) {
    HandOver message;
    message.startupId = "id";
    const std::string longPath = "/" + std::string(4000, 'p');
    // Each path is 4002 to 4004 bytes long and its record adds two, the F and the NUL, so 300 of
    // them come to about 1.2 MB, more than one message may hold. The number at the end makes the
    // paths distinct, so a changed order shows.
    for (int i = 0; i < 300; ++i) {
        message.files.push_back(longPath + std::to_string(i));
    }
    // FitHandOver shortens the message in place, so the full list is kept here to compare with.
    const HandOver all = message;
    const std::size_t taken = FitHandOver(message);
    const std::string bytes = FormatHandOver(message);
    EXPECT_LE(bytes.size(), kMaxHandOverSize);
    ASSERT_TRUE(ParseHandOver(bytes)) << "what fits must still be taken by the running program";
    // What FitHandOver returns is the number of files it removed: removed and remaining together
    // must make up the 300.
    EXPECT_EQ(taken + message.files.size(), all.files.size());
    EXPECT_GT(taken, 0u);
    // The first files go, in order, and one more would not fit.
    EXPECT_TRUE(std::equal(message.files.begin(), message.files.end(), all.files.begin()));
    // The index is worked out before the push, so it names the first file that was left out.
    // Putting that one back must pass the limit, which shows that no more files were dropped than
    // necessary.
    message.files.push_back(all.files[message.files.size()]);
    EXPECT_GT(FormatHandOver(message).size(), kMaxHandOverSize);

    // A message that fits already is left as it was, and the count is 0.
    HandOver small{{"/a", "/b"}, "", ""};
    EXPECT_EQ(FitHandOver(small), 0u);
    EXPECT_EQ(small.files.size(), 2u);
}

TEST(HandOver, TheAnswerCarriesTheCountLeftOut) {
    EXPECT_EQ(FormatHandOverAnswer(0), "1");
    EXPECT_EQ(FormatHandOverAnswer(250), "1250");
    // An answer is a 1, then the count of files left out, with nothing after the 1 when the count
    // is zero. So "1250" is 1 and 250, not 1250. "107" is refused for the leading zero in its
    // count, "12x" for the letter, and "11234567890" because ten digits are too many for a count.
    const struct {
        const char* bytes;
        std::optional<std::size_t> count;
    } cases[] = {
        {"1", 0},
        {"17", 7},
        {"1250", 250},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"12x", std::nullopt},
        {"107", std::nullopt},
        {"11234567890", std::nullopt},
        {"x1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHandOverAnswer(c.bytes), c.count) << c.bytes;
    }
}

TEST(CommandLine, NamesAreWrittenToTheTerminalEscaped) {
    // Characters that could steer the terminal or reorder the line are shown as the hex of their
    // bytes: the control character U+009B, encoded as C2 9B, becomes \xC2\x9B. Bytes that are not
    // valid UTF-8 get the same treatment, and proper text passes unchanged. A backslash is
    // doubled, so a name that contains the text \x41 cannot be mistaken for an escape. Some
    // literals are split because a hex escape takes in every hex digit after it: "\x07b" would be
    // the single byte 7B.
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"Plain", "/home/ann/a b.txt", "/home/ann/a b.txt"},
        {"Utf8", "\xc3\xa9t\xc3\xa9.jpg", "\xc3\xa9t\xc3\xa9.jpg"},
        {"EscapeSequence",
         "a\x1b]0;pwned\x07"
         "b",
         "a\\x1B]0;pwned\\x07b"},
        {"LineBreakAndDel", "a\r\nb\x7f", "a\\x0D\\x0Ab\\x7F"},
        {"EncodedC1Csi",
         "a\xc2\x9b"
         "2J",
         "a\\xC2\\x9B"
         "2J"},
        {"RawC1AndNotUtf8", "a\x9b\xff\xc3", "a\\x9B\\xFF\\xC3"},
        {"RightToLeftOverride",
         "x\xe2\x80\xae"
         "gpj.exe",
         "x\\xE2\\x80\\xAE"
         "gpj.exe"},
        {"Overlong", "\xc0\xaf", "\\xC0\\xAF"},
        {"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"BackslashCannotForgeAnEscape", "a\\x41", "a\\\\x41"},
        {"FourBytes", "\xf0\x9f\x93\x84", "\xf0\x9f\x93\x84"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalText(c.bytes), c.shown) << c.name;
    }
}

TEST(HandOver, PathsAreMadeAbsoluteKeepingTheirNames) {
    // Single dots and doubled slashes go, but ".." stays: if /home/ann is a symbolic link,
    // /home/ann/../up is not /home/up, and only the file system can tell. A working folder that
    // ends in a slash, or is the root, must not produce a double slash.
    const struct {
        const char* path;
        const char* cwd;
        const char* absolute;
    } cases[] = {
        {"rel.txt", "/home/ann", "/home/ann/rel.txt"},
        {"./sub//a b.txt", "/home/ann/", "/home/ann/sub/a b.txt"},
        {"/abs/./x", "/home/ann", "/abs/x"},
        {"../up", "/home/ann", "/home/ann/../up"},
        {"x", "/", "/x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbsolutePath(c.path, c.cwd), c.absolute) << c.path;
    }
}

TEST(CommandLine, ReadsFilesAndTheTwoOptions) {
    // Help wins over the version and over quit when given together. A lone "-" is a file, and
    // after "--" so is everything, whatever it starts with. The rows with broken UTF-8 include the
    // encoded surrogate ED B3 BF, which has to come back as those three bytes and not as one.
    const struct {
        std::vector<std::string> args;
        CommandLine::Action action;
        std::vector<std::string> files;
    } cases[] = {
        {{}, CommandLine::kRun, {}},
        {{"a.txt", "/b c.bin", "\xff.bin"}, CommandLine::kRun, {"a.txt", "/b c.bin", "\xff.bin"}},
        {{"--version"}, CommandLine::kVersion, {}},
        {{"-v", "a"}, CommandLine::kVersion, {"a"}},
        {{"-h"}, CommandLine::kHelp, {}},
        {{"--help", "--version"}, CommandLine::kHelp, {}},
        {{"--", "-v", "--odd"}, CommandLine::kRun, {"-v", "--odd"}},
        {{"-"}, CommandLine::kRun, {"-"}},
        {{"\xc3\xa9t\xc3\xa9", "\xc3(", "\xed\xb3\xbf", "\xc0\xaf", "\xf0\x9f\x93\x84\x80", "a\xe2\x82"},
         CommandLine::kRun,
         {"\xc3\xa9t\xc3\xa9", "\xc3(", "\xed\xb3\xbf", "\xc0\xaf", "\xf0\x9f\x93\x84\x80", "a\xe2\x82"}},
        {{"--", "\xff", "-\xfe"}, CommandLine::kRun, {"\xff", "-\xfe"}},
        {{"--frobnicate"}, CommandLine::kError, {}},
        {{"a", "-x"}, CommandLine::kError, {}},
        {{"--quit"}, CommandLine::kQuit, {}},
        {{"--help", "--quit"}, CommandLine::kHelp, {}},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.args);
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.args);
        // The files are compared only when the line was accepted; for a refused one the message is
        // what counts.
        if (c.action != CommandLine::kError) {
            EXPECT_EQ(line.files, c.files) << testing::PrintToString(c.args);
        } else {
            EXPECT_NE(line.error.find("Unknown option"), std::string::npos) << line.error;
        }
    }
}

TEST(CommandLine, QuitTakesNoFileNorBackground) {
    // Quit and a file are each fine alone, so the refusal comes from the combination and has a
    // message of its own, not the one for unknown options.
    const CommandLine line = ReadCommandLine({"--quit", "a.txt"});
    EXPECT_EQ(line.action, CommandLine::kError);
    EXPECT_EQ(line.error, "--quit takes no FILE");
    EXPECT_EQ(ReadCommandLine({"--background", "--quit"}).action, CommandLine::kError);
}

TEST(CommandLine, BackgroundGoesWithFiles) {
    const CommandLine line = ReadCommandLine({"--background", "a.txt"});
    EXPECT_EQ(line.action, CommandLine::kRun);
    EXPECT_TRUE(line.background);
    EXPECT_EQ(line.files, std::vector<std::string>{"a.txt"});
    // The flag is off unless given, and after "--" the same text is a file name and must not set
    // it.
    EXPECT_FALSE(ReadCommandLine({"a.txt"}).background);
    EXPECT_FALSE(ReadCommandLine({"--", "--background"}).background);
}

// Whatever the bytes of a file's name, the parser's file is that name: random names, many not UTF-8,
// each after "--" and also alone, where the parser takes it for a file.
TEST(CommandLine, AnyBytesComeBackAsTheyWere) {
    // The seed is fixed, so a name that fails once fails again in the next run.
    std::mt19937 random(20240607);
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        // One to twelve bytes long, never empty: name.front() below needs a first byte.
        std::string name(1 + random() % 12, '\0');
        // Names with an even number draw from 0x80 to 0xFF, those with an odd one from 1 to 0xFF,
        // so half of them have no ASCII at all and the rest mix both.
        for (char& c : name) {
            // Mostly bytes that make up or break UTF-8 sequences; never NUL, which no argument holds.
            c = static_cast<char>(i % 2 == 0 ? 0x80 + random() % 0x80 : 1 + random() % 0xFF);
        }
        names.push_back(name);
    }
    std::vector<std::string> args{"--"};
    args.insert(args.end(), names.begin(), names.end());
    // All the names go through in one call, so a name that swallowed or split its neighbour would
    // show as a shifted list.
    EXPECT_EQ(ReadCommandLine(args).files, names);
    for (const std::string& name : names) {
        // Without "--" in front, a leading dash would make the name an option, so those names are
        // checked only in the call above.
        if (name.front() != '-') {
            ASSERT_EQ(ReadCommandLine({name}).files, std::vector<std::string>{name})
                << testing::PrintToString(name);
        }
    }
}

// Only the parser tells an option's value from a file: an option that takes a value (the program has
// none yet) must not turn its value into a file, whatever the bytes of either.
TEST(CommandLine, AnOptionsValueIsNoFile) {
    // The value may stand alone, after "=" or right behind the short letter. It is used up by
    // position, not by content: in "--name -v a" the -v is the value, so the action stays kRun
    // instead of becoming kVersion. In "b --name b c" only the second b goes, which a parser that
    // removed values by comparing text would get wrong.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> files;
    } cases[] = {
        {"LongThenValue", {"--name", "x", "a"}, {"a"}},
        {"LongWithEquals", {"--name=x", "a"}, {"a"}},
        {"ShortThenValue", {"-n", "x", "a"}, {"a"}},
        {"ShortWithValue", {"-nx", "a"}, {"a"}},
        {"ValueLikeAFile", {"b", "--name", "b", "c"}, {"b", "c"}},
        {"ValuesNotUtf8", {"--name", "\xff", "\xfe"}, {"\xfe"}},
        {"ValueThatLooksLikeAnOption", {"--name", "-v", "a"}, {"a"}},
        {"AfterTheEndOfOptions", {"--", "--name", "x"}, {"--name", "x"}},
    };
    for (const auto& c : cases) {
        // The second argument names the options that take a value, without their dashes: n is used
        // as -n and name as --name.
        const CommandLine line = ReadCommandLine(c.args, {"n", "name"});
        EXPECT_EQ(line.action, CommandLine::kRun) << c.name << ": " << line.error;
        EXPECT_EQ(line.files, c.files) << c.name;
    }
    // As the last argument the option has nothing left to take, and that is an error, not an empty
    // value.
    const CommandLine missing = ReadCommandLine({"a", "--name"}, {"n", "name"});
    EXPECT_EQ(missing.action, CommandLine::kError);
    EXPECT_EQ(missing.error, "Missing value after '--name'.");
}

// What is wrong is said with the bytes that were typed, for TerminalText to escape.
TEST(CommandLine, AnUnknownOptionIsNamedAsTyped) {
    // The byte FF is expected back unchanged in the message, not as a replacement character. "-xy"
    // is read as two short options joined together, so both letters are named.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--frobnicate"}, "Unknown option 'frobnicate'."},
        {{"--fr\xffob", "a"}, "Unknown option 'fr\xffob'."},
        {{"--\xc3\xa9t\xc3\xa9"}, "Unknown option '\xc3\xa9t\xc3\xa9'."},
        {{"-xy"}, "Unknown options: x, y."},
    };
    for (const auto& c : cases) {
        const CommandLine line = ReadCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::kError) << testing::PrintToString(c.args);
        EXPECT_EQ(line.error, c.error) << testing::PrintToString(c.args);
    }
}

// Where two starts over one lists folder meet. The name's hash is fixed: another version of the
// program over the same folder must find the same socket.
TEST(InstancePaths, InThePrivateRuntimeFolderElseHiddenBesideTheLists) {
    // Short: the socket's whole path must fit a local socket's 107 bytes.
    char name[] = "/tmp/hv-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::filesystem::path dir = name;
    // With the runtime folder the socket's path is 18 bytes for "/tmp/hv-XXXXXX/run", 18 for
    // "/halvane/instance-", 16 for the hash and 7 for ".socket": 59, well within the limit.
    const std::string run = (dir / "run").string(), open = (dir / "open").string();
    std::filesystem::create_directories(run);
    std::filesystem::create_directories(open);
    // The modes are set explicitly because the umask decides what create_directories leaves. The
    // runtime folder qualifies only while it is the owner's alone; at 0755 the other one does not.
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    std::filesystem::permissions(open, std::filesystem::perms(0755));
    const std::string lists = "/home/ann/.config/halvane";
    const std::string hash = "054384d019a1a608";
    EXPECT_EQ(InstancePathsFor(lists, run.c_str()).socket, run + "/halvane/instance-" + hash + ".socket");
    EXPECT_EQ(InstancePathsFor(lists, run.c_str()).lock, run + "/halvane/instance-" + hash + ".lock");
    // Unset, empty, relative and open to others: none of these can serve as the runtime folder, so
    // each falls back to the hidden name beside the lists.
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/run", open.c_str()}) {
        EXPECT_EQ(InstancePathsFor(lists, runtime).socket, lists + "/.instance-" + hash + ".socket")
            << (runtime ? runtime : "unset");
    }
    EXPECT_NE(InstancePathsFor(lists + "2", nullptr).socket, InstancePathsFor(lists, nullptr).socket);
    // A local socket's path holds at most 107 bytes: a longer one means no single program here.
    EXPECT_EQ(InstancePathsFor("/" + std::string(100, 'x'), nullptr).socket, "");
    std::filesystem::remove_all(dir);
}

// The lock and socket go only into a folder of the user's alone, and the lock is the user's own file:
// else the start runs alone, saying why, and leaves the folder as it found it.
TEST(InstanceStart, RunsAloneBesideAFolderOrLockNotTheUsersAlone) {
    // Only root can give a file to another uid, so the rows that need this are left out for other
    // users.
    const bool root = ::geteuid() == 0;
    char name[] = "/tmp/hv-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::filesystem::path dir = name;
    const struct {
        const char* name;
        unsigned mode;         // of the lists folder, which holds the lock without a runtime folder
        const char* lockLink;  // the lock's name is a link to this (in `dir`); null: no such link
        bool foreignFolder;    // the folder belongs to uid 4343 (root only)
        bool foreignLock;      // a lock file of uid 4343's is there (root only)
        InstanceStart::Outcome outcome;
        std::string why;  // after the folder's or the lock's path and ": "
    } rows[] = {
        {"private folder", 0700, nullptr, false, false, InstanceStart::kFirst, ""},
        {"folder others may read", 0755, nullptr, false, false, InstanceStart::kFirst, ""},
        {"group may write", 0775, nullptr, false, false, InstanceStart::kAlone,
         "other users may write it (mode 0775)"},
        {"1777 folder", 01777, nullptr, false, false, InstanceStart::kAlone,
         "other users may write it (mode 1777)"},
        {"lock is a link", 0700, "elsewhere", false, false, InstanceStart::kAlone, std::strerror(ELOOP)},
        {"another user's folder", 0755, nullptr, true, false, InstanceStart::kAlone,
         "it belongs to uid 4343"},
        {"another user's lock", 0700, nullptr, false, true, InstanceStart::kAlone, "it belongs to uid 4343"},
    };
    int i = 0;
    std::string leftOut;
    // Folder entries come in no fixed order, so the names are sorted to make two listings
    // comparable.
    const auto names = [](const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const auto& row : rows) {
        // A row left out is remembered by name and the loop goes on, so the other rows still run
        // and the skip at the end can say what was missed.
        if ((row.foreignFolder || row.foreignLock) && !root) {
            leftOut += std::string(leftOut.empty() ? "" : ", ") + row.name;
            continue;
        }
        // Each row that runs gets a fresh folder, so a lock or socket left by one cannot affect
        // the next.
        const std::filesystem::path lists = dir / std::to_string(i++);
        std::filesystem::create_directory(lists);
        // Without a runtime folder the lock and socket go into the lists folder itself, which lets
        // one folder's mode and owner decide the outcome.
        const InstancePaths paths = InstancePathsFor(lists.string(), nullptr);
        // The link points to a file that exists, so following it would succeed. The start has to
        // refuse because it is a link, and the reason expected is the system's text for ELOOP.
        if (row.lockLink != nullptr) {
            std::ofstream(dir / row.lockLink) << "kept";
            std::filesystem::create_symlink(dir / row.lockLink, paths.lock);
        }
        if (row.foreignLock) {
            std::ofstream(paths.lock).flush();
            ASSERT_EQ(::chown(paths.lock.c_str(), 4343, 4343), 0);
        }
        // Set after creation because the umask would have removed bits such as the group's write
        // permission, and the 0775 and 1777 rows depend on them.
        std::filesystem::permissions(lists, std::filesystem::perms(row.mode));
        if (row.foreignFolder) {
            ASSERT_EQ(::chown(lists.c_str(), 4343, 4343), 0);
        }
        // Taken once the row's own link or lock is in place, so that the later comparison shows
        // only what the start added or removed.
        const std::vector<std::string> before = names(lists);
        InstanceStart start = InstanceStart::ClaimOrHandOver(paths, {}, std::chrono::seconds(10));
        EXPECT_EQ(start.outcome, row.outcome) << row.name;
        // A first start is listening and its socket is on disk. The checks after this block are
        // for starts that run alone, which have no socket.
        if (row.outcome == InstanceStart::kFirst) {
            EXPECT_GE(start.claim.ListenFd(), 0) << row.name;
            EXPECT_TRUE(std::filesystem::is_socket(paths.socket)) << row.name;
            continue;
        }
        // The reason begins with the path at fault. In the 0775 row, the third to run, that is the
        // folder: ".../2: other users may write it (mode 0775)". For a linked or foreign lock it
        // is the lock's path.
        const bool lockFault = row.lockLink != nullptr || row.foreignLock;
        EXPECT_EQ(start.why, (lockFault ? paths.lock : lists.string()) + ": " + row.why) << row.name;
        EXPECT_EQ(start.claim.ListenFd(), -1) << row.name;
        EXPECT_EQ(names(lists), before) << row.name;
    }
    std::filesystem::remove_all(dir);
    // The skip comes after every row and the clean-up, since GTEST_SKIP returns from the test at
    // once.
    if (!leftOut.empty()) {
        GTEST_SKIP() << "another user's folder or file needs root: left out " << leftOut;
    }
}

// The running program's socket against what other processes of the user may send.
class ReceiverTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTestDir("halvane-handover");
        m_path = (m_dir / "s").string();
        // The listening socket does not block: test and receiver share a thread, and an accept
        // with nobody waiting would stop both.
        m_listen = Socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        const sockaddr_un addr = Address();
        ASSERT_EQ(::bind(m_listen.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        // The queue needs room for every connection a test opens before it runs events.
        // StalledPeersNeitherBlockOthersNorStayForEver opens kMaxPeers + 2 in a row, and a connect
        // on a blocking socket waits while the queue is full.
        ASSERT_EQ(::listen(m_listen.Get(), 16), 0);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // The path has to fit sun_path together with its NUL, 108 bytes on Linux, which is why m_path
    // ends in a name of one letter.
    sockaddr_un Address() const {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, m_path.c_str());
        return addr;
    }
    // A local connect succeeds as soon as the connection is queued, before anyone accepts it, so a
    // test can call this without running the receiver's events.
    Socket Connect() {
        Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const sockaddr_un addr = Address();
        EXPECT_EQ(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        const timeval limit{20, 0};  // a receiver that never answers fails the test instead of hanging it
        ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return socket;
    }
    // Sends `bytes` and the end; returns what the receiver answered before closing ("" for nothing),
    // while this (the receiver's) thread runs its events.
    std::string Exchange(Socket& socket, const std::string& bytes) {
        // Only the sending side is shut down afterwards: the receiver sees the end of the message
        // while the answer can still come back.
        SendAll(socket.Get(), bytes.data(), bytes.size());
        ::shutdown(socket.Get(), SHUT_WR);
        return Answer(socket);
    }
    std::string Answer(Socket& socket) {
        std::string answer;
        bool closed = false;
        EXPECT_TRUE(WaitUntil(
            [&] {
                // The receiver works on this same thread, so its events must run between reads. A
                // blocking recv here would wait for an answer that nobody could send.
                QCoreApplication::processEvents();
                char byte;
                const ssize_t n = ::recv(socket.Get(), &byte, 1, MSG_DONTWAIT);
                if (n == 1)
                    answer += byte;
                // An end of file or an error such as a reset counts as closed, since closing a
                // socket with unread bytes can reset the peer. EAGAIN only means nothing has come
                // yet. Each call takes at most one byte, so "137" needs three calls and a fourth
                // to see the close.
                closed = n == 0 || (n < 0 && errno != EAGAIN);
                return closed;
            },
            std::chrono::seconds(20)))
            << "the receiver neither answered nor closed";
        return answer;
    }

    // The handler: keeps the message and says it left out m_leftOut files.
    std::size_t Take(const HandOver& message) {
        m_taken.push_back(message);
        return m_leftOut;
    }

    std::filesystem::path m_dir;
    std::string m_path;
    // The fixture owns the descriptor and receivers get only its number. As locals of a test body
    // they are destroyed before it closes.
    Socket m_listen;
    // The handler fills this while the test runs events on the same thread, so it needs no lock.
    std::vector<HandOver> m_taken;
    std::size_t m_leftOut = 0;
};

TEST_F(ReceiverTest, AWholeMessageIsTakenAndAnswered) {
    HandOverReceiver receiver(m_listen.Get(), [this](const HandOver& m) { return Take(m); });
    Socket peer = Connect();
    EXPECT_EQ(Exchange(peer, FormatHandOver({{"/a", "/b c"}, "tok", ""})), "1");
    // An assertion and not an expectation, because the lines below index the first message.
    ASSERT_EQ(m_taken.size(), 1u);
    EXPECT_EQ(m_taken[0].files, (std::vector<std::string>{"/a", "/b c"}));
    EXPECT_EQ(m_taken[0].activationToken, "tok");
}

TEST_F(ReceiverTest, TheAnswerCountsTheFilesLeftOut) {
    // The handler returns this number, and it follows the leading 1 in the answer: 1 and 37 give
    // "137".
    m_leftOut = 37;
    HandOverReceiver receiver(m_listen.Get(), [this](const HandOver& m) { return Take(m); });
    Socket peer = Connect();
    EXPECT_EQ(Exchange(peer, FormatHandOver({{"/a"}, "", ""})), "137");
}

TEST_F(ReceiverTest, GarbageAndTooMuchAreCutOffUnanswered) {
    HandOverReceiver receiver(m_listen.Get(), [this](const HandOver& m) { return Take(m); });
    Socket garbage = Connect();
    // The empty answer means the receiver closed without a word; a refused message gets no error
    // reply, and the handler is not called.
    EXPECT_EQ(Exchange(garbage, "GET / HTTP/1.0\r\n\r\n"), "");
    Socket flood = Connect();
    // More than the limit, without an end: cut off once the limit is passed, not at the end.
    const std::string chunk(65536, 'x');
    std::size_t sent = 0;
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        // Sending without waiting lets the loop get back to the receiver's events when the buffer
        // is full. MSG_NOSIGNAL turns a write to a closed peer into an error, where SIGPIPE would
        // end the whole test program.
        const ssize_t n = ::send(flood.Get(), chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        // Either result shows that the receiver did not stall: it read past the limit, or it had
        // already closed and the send failed. A full buffer gives EAGAIN and is tried again.
        return sent > kMaxHandOverSize || (n < 0 && errno != EAGAIN);
    })) << "the receiver stopped reading after "
        << sent << " bytes";
    // The sending side is still open here, so the close can only come from the amount sent, not
    // from an end of input.
    EXPECT_EQ(Answer(flood), "");
    EXPECT_TRUE(m_taken.empty());
}

TEST_F(ReceiverTest, StalledPeersNeitherBlockOthersNorStayForEver) {
    HandOverReceiver receiver(
        m_listen.Get(), [this](const HandOver& m) { return Take(m); }, nullptr, 300);
    std::vector<Socket> stalled;
    // Two more than the receiver keeps at once, so that both ways of being closed are exercised.
    for (std::size_t i = 0; i < HandOverReceiver::kMaxPeers + 2; ++i) {
        stalled.push_back(Connect());
        // These 19 bytes are the header without its NUL, and nothing is shut down: the receiver
        // has neither a whole message to answer nor an end or a wrong byte to refuse.
        SendAll(stalled.back().Get(), "halvane-hand-over/1", 19);
    }
    // Past the limit of peers at once, a peer is closed at once; the others when their time is up.
    for (Socket& peer : stalled) {
        EXPECT_EQ(Answer(peer), "");
    }
    // By now all the stalled peers are closed. A new one being served shows that their places were
    // freed and that the receiver still accepts.
    Socket good = Connect();
    EXPECT_EQ(Exchange(good, FormatHandOver({{"/late"}, "", ""})), "1");
    // Exactly one message in total: none of the half-sent headers reached the handler.
    ASSERT_EQ(m_taken.size(), 1u);
    EXPECT_EQ(m_taken[0].files, std::vector<std::string>{"/late"});
}

}  // namespace

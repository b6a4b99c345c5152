// Opening the link's target: the command line built from a registered command, the error texts, and
// the whole open with stand-in programs in a private PATH and desktop register.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/link_open.h"
#include "test_util.h"

namespace {

using Args = std::vector<std::string>;

// `registered` is the command line as a desktop entry holds it; `expected` is the argument list it
// must become, program first and target last.
struct CommandCase {
    const char* name;
    const char* registered;
    Args expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class BrowserCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(BrowserCommandTest, CutsAtThePlaceholderAndAppendsTheTarget) {
    EXPECT_EQ(BuildBrowserCommand(GetParam().registered, "file:///opt/h/help.html"), GetParam().expected);
}

// The same text as the literal in the test body above: the expected lists end with it, so the two
// must change together.
const std::string kT = "file:///opt/h/help.html";

// In QuotedWinsOverAnEarlierBare the cut is made at the quoted %u, not at the %f before it; the %f
// is then dropped like %i and %c, which leaves b and --x. A doubled %% is no field code and
// becomes a single %. Quotes group blanks into one argument and disappear, while an escaped quote
// stays as a character.
INSTANTIATE_TEST_SUITE_P(
    Link, BrowserCommandTest,
    testing::Values(
        // The option before the quoted placeholder stays; what follows the placeholder goes.
        CommandCase{"QuotedPlaceholderAfterOption",
                    "firefox-esr --new-window \"%u\" --after",
                    {"firefox-esr", "--new-window", kT}},
        CommandCase{"BarePlaceholder", "/usr/bin/chromium %U", {"/usr/bin/chromium", kT}},
        CommandCase{"QuotedWinsOverAnEarlierBare", "b %f --x \"%u\"", {"b", "--x", kT}},
        CommandCase{"NoPlaceholder", "epiphany --private", {"epiphany", "--private", kT}},
        CommandCase{"QuotedArgumentsWithBlanks",
                    "\"/opt/my browser/run\" --flag=\"x \\\"y\\\"\" %u",
                    {"/opt/my browser/run", "--flag=x \"y\"", kT}},
        CommandCase{"OtherFieldCodesDropped",
                    "env B=1 browser %i %c --x %% %u",
                    {"env", "B=1", "browser", "--x", "%", kT}}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(Link, CutKeepsEverythingBeforeThePlaceholder) {
    // As a command line: the option, two blanks (the one before the placeholder and the one added), the
    // target.
    EXPECT_EQ(CutAtPlaceholder("browser --opt \"%u\" tail") + " " + kT, "browser --opt  " + kT);
    // A bare placeholder is cut the same way: the blank before it is kept, so the joined line
    // again has two.
    EXPECT_EQ(CutAtPlaceholder("browser %u tail") + " " + kT, "browser  " + kT);
    // With no placeholder the line comes back whole and no blank is added.
    EXPECT_EQ(CutAtPlaceholder("browser"), "browser");
}

struct TextCase {
    int code;
    const char* text;
};
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.code;
}

class OpenErrorTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(OpenErrorTextTest, PrefixAndExplanation) {
    EXPECT_EQ(OpenErrorText(GetParam().code), std::string("Unable to open hyperlink:\n\n") + GetParam().text);
}

// The texts are compared exactly, line breaks and the blank that ends the text of 26 included.
// Codes 1, 33 and -7 have no text of their own, so their number appears in the message, sign
// included.
INSTANTIATE_TEST_SUITE_P(
    Link, OpenErrorTextTest,
    testing::Values(TextCase{0, "The operating system is out\nof memory or resources."},
                    TextCase{2, "The specified file was not found."},
                    TextCase{3, "The specified path was not found."},
                    TextCase{5, "The operating system denied\naccess to the specified file."},
                    TextCase{8, "There was not enough memory to complete the operation."},
                    TextCase{11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
                    TextCase{26, "A sharing violation occurred. "},
                    TextCase{27, "The filename association is\nincomplete or invalid."},
                    TextCase{28,
                             "The DDE transaction could not\nbe completed because the request timed out."},
                    TextCase{29, "The DDE transaction failed."},
                    TextCase{30,
                             "The DDE transaction could not\nbe completed because other DDE "
                             "transactions\nwere being processed."},
                    TextCase{31, "There is no application associated\nwith the given filename extension."},
                    TextCase{32, "The specified dynamic-link library was not found."},
                    TextCase{1, "Unknown Error (1) occurred."}, TextCase{33, "Unknown Error (33) occurred."},
                    TextCase{-7, "Unknown Error (-7) occurred."}),
    [](const testing::TestParamInfo<TextCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
        // sign is spelled out: -7 becomes Minus7 and 33 becomes Code33.
        return (info.param.code < 0 ? "Minus" : "Code") + std::to_string(std::abs(info.param.code));
    });

// An errno without a code of its own comes back negated. EIO is 5 on Linux, so it gives -5 and is
// not mistaken for code 5, access denied.
TEST(Link, StartFailuresMapToTheirCodes) {
    struct Row {
        int error, code;
    };
    for (const Row row :
         {Row{ENOENT, 2}, Row{ENOTDIR, 3}, Row{ELOOP, 3}, Row{EACCES, 5}, Row{EPERM, 5}, Row{ENOMEM, 8},
          Row{ENOEXEC, 11}, Row{EAGAIN, 0}, Row{ETXTBSY, 26}, Row{EIO, -EIO}, Row{E2BIG, -E2BIG}}) {
        SCOPED_TRACE(row.error);
        EXPECT_EQ(OpenErrorCode(row.error), row.code);
        // A start failure must never map above 32, because the link takes 33 for success and would
        // mark itself visited.
        EXPECT_LE(row.code, 32);
    }
}

// A private PATH and desktop register with stand-in programs that write their arguments to a file.
class OpenInBrowserTest : public testing::Test {
protected:
    // Runs before each test, and again by hand for each row of the failure table after the root
    // was removed; create_directories() then makes the root anew along with bin.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path().toStdString();
        std::filesystem::create_directories(m_root + "/bin");
        m_env.searchPath = m_root + "/bin";
        // The first and third entries are the folders that Register() writes to; the order has to
        // match the members of `dirs`.
        m_env.dirs = {m_root + "/config", {}, m_root + "/data", {}, {}};
    }

public:
    // Public, as are the other helpers, because the failure table's lambdas call them through a
    // reference to this class from within a derived test class, where protected members are out of
    // reach.
    void Program(const std::string& name, const std::string& text, mode_t mode) {
        const std::string path = m_root + "/bin/" + name;
        // The temporary stream closes the file at the end of the statement. Linux refuses to run a
        // file that is still open for writing.
        std::ofstream(path) << text;
        ::chmod(path.c_str(), mode);
    }
    // A program that records its arguments, one per line, where Recorded() finds them.
    void Recorder(const std::string& name) {
        // The record is written under another name and then renamed, so Recorded(), which waits
        // for `args` to exist, cannot read it half written. The quoted "$@" keeps an argument with
        // blanks on one line.
        Program(name,
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + m_root + "/args.tmp\"\nmv \"" + m_root +
                    "/args.tmp\" \"" + m_root + "/args\"\n",
                0755);
    }
    // Makes b.desktop the default for text/html and gives it `exec` unchanged. The folders are
    // created here, so a test that does not call this has nothing registered.
    void Register(const std::string& exec) {
        std::filesystem::create_directories(m_root + "/data/applications");
        std::filesystem::create_directories(m_root + "/config");
        std::ofstream(m_root + "/config/mimeapps.list") << "[Default Applications]\ntext/html=b.desktop\n";
        std::ofstream(m_root + "/data/applications/b.desktop") << "[Desktop Entry]\nExec=" << exec << "\n";
    }
    // The started program runs detached; its record appears when it has run.
    std::string Recorded() {
        // If the file is still absent when the wait ends, the read gives an empty string and the
        // caller's comparison fails.
        WaitUntil([this] { return std::filesystem::exists(m_root + "/args"); });
        std::ifstream file(m_root + "/args");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Only builds the path; the tests also use it for programs that must not exist.
    std::filesystem::path Bin(const std::string& name) const { return m_root + "/bin/" + name; }

protected:
    QTemporaryDir m_dir;
    std::string m_root;
    BrowserEnvironment m_env;
};

TEST_F(OpenInBrowserTest, TheDesktopOpenerGetsTheTarget) {
    Recorder("xdg-open");
    // No program named `never` exists, so a record can only come from xdg-open, which is preferred
    // to the registered browser.
    Register(Bin("never").string() + " %u");
    EXPECT_EQ(OpenInBrowser(kT, m_env), OPEN_SUCCEEDED);
    EXPECT_EQ(Recorded(), kT + "\n");
}

TEST_F(OpenInBrowserTest, WithoutADesktopOpenerTheRegisteredBrowserGetsItsOptionsAndTheTarget) {
    Recorder("browser");
    // The full path names the program, and "$@" leaves it out, so the record holds just the option
    // and the target.
    Register(Bin("browser").string() + " --new-window \"%u\"");
    EXPECT_EQ(OpenInBrowser(kT, m_env), OPEN_SUCCEEDED);
    EXPECT_EQ(Recorded(), "--new-window\n" + kT + "\n");
}

TEST_F(OpenInBrowserTest, FailuresGiveTheCodeOfTheLastAttempt) {
    struct Row {
        const char* name;
        std::function<void(OpenInBrowserTest&)> arrange;
        int code;
    };
    // The codes follow from the errno of the failed start. A file without execute permission gives
    // EACCES and 5. A missing directory gives ENOENT and 2, like a missing file; only a path
    // through the plain file `f` gives ENOTDIR and 3. Executable text without an interpreter line
    // gives ENOEXEC and 11. When the opener cannot run and nothing is registered, the opener's own
    // 5 is returned, not OPEN_NO_ASSOCIATION.
    const Row rows[] = {
        {"NoOpenerAndNothingRegistered", [](OpenInBrowserTest&) {}, OPEN_NO_ASSOCIATION},
        {"OpenerMayNotRun", [](OpenInBrowserTest& t) { t.Program("xdg-open", "#!/bin/sh\n", 0644); }, 5},
        {"RegisteredProgramMissing", [](OpenInBrowserTest& t) { t.Register(t.Bin("gone").string() + " %u"); },
         2},
        {"RegisteredProgramInAMissingDirectory",
         [](OpenInBrowserTest& t) { t.Register(t.Bin("x/y").string() + " %u"); }, 2},
        {"RegisteredPathThroughAFile",
         [](OpenInBrowserTest& t) {
             t.Program("f", "", 0644);
             t.Register(t.Bin("f/b").string() + " %u");
         },
         3},
        {"RegisteredProgramMayNotRun",
         [](OpenInBrowserTest& t) {
             t.Program("b", "#!/bin/sh\n", 0644);
             t.Register(t.Bin("b").string() + " %u");
         },
         5},
        {"RegisteredFileIsNoProgram",
         [](OpenInBrowserTest& t) {
             t.Program("b", "just text\n", 0755);
             // A bare name, so it must be found through the search path and not by its full path.
             t.Register("b %u");
         },
         11},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty root; a program or registration left by the row before
        // would change which attempt comes last.
        std::filesystem::remove_all(m_root);
        SetUp();
        row.arrange(*this);
        EXPECT_EQ(OpenInBrowser(kT, m_env), row.code);
    }
}

}  // namespace

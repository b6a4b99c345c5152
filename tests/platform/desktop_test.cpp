// Reading the desktop's register of applications: desktop-entry values, and which Exec line is the
// default for a MIME type.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/desktop.h"
#include "test_util.h"

namespace {

// One desktop-entry text, the group and key to look up in it, and the value that should come back;
// nullopt stands for a key that is not found, which differs from an empty value.
struct ValueCase {
    // Becomes the last part of the test's name, so it must be unique here and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    const char* group;
    const char* key;
    std::optional<std::string> expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(DesktopValueTest, ReadsTheKeyOfItsGroupOnly) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(ReadDesktopValue(c.text, c.group, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopValueTest,
    testing::Values(
        ValueCase{"Found", "[Desktop Entry]\nName=Web\nExec=firefox %u\n", "Desktop Entry", "Exec",
                  "firefox %u"},
        ValueCase{"OtherGroupIgnored",
                  "[Desktop Action new]\nExec=firefox --new %u\n[Desktop Entry]\nExec=ff %u\n",
                  "Desktop Entry", "Exec", "ff %u"},
        ValueCase{"MissingKey", "[Desktop Entry]\nName=Web\n", "Desktop Entry", "Exec", std::nullopt},
        ValueCase{"MissingGroup", "[Other]\nExec=x\n", "Desktop Entry", "Exec", std::nullopt},
        ValueCase{"CrLfBlanksAndComments",
                  "# c\r\n[Default Applications]\r\ntext/html = b.desktop;a.desktop; \r\n",
                  "Default Applications", "text/html", "b.desktop;a.desktop;"},
        ValueCase{"KeyIsNotAPrefix", "[Desktop Entry]\nExecX=no\nExec=yes\n", "Desktop Entry", "Exec", "yes"},
        ValueCase{"GeneralEscapesUndone", "[Desktop Entry]\nExec=a\\sb \\\\ \"c\\\"d\"\n", "Desktop Entry",
                  "Exec", "a b \\ \"c\\\"d\""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

class DefaultExecTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir = MakeTestDir("halvane-desktop");
        const std::string root = m_dir.string();
        // Only paths are set here: none of these folders exists until Write makes it, so a test
        // starts with nothing registered.
        m_dirs = {root + "/config",
                  {root + "/xdg"},
                  root + "/data",
                  {root + "/share1", root + "/share2"},
                  {"gnome"}};
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // Replaces a file that is already there; the temporary stream closes at the end of its
    // statement, so the text is on disk before the next lookup.
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = m_dir / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void Entry(const std::string& dir, const std::string& id, const std::string& exec) {
        Write(dir + "/applications/" + id, "[Desktop Entry]\nType=Application\nExec=" + exec + "\n");
    }

    std::filesystem::path m_dir;
    DesktopDirs m_dirs;
};

TEST_F(DefaultExecTest, NothingRegisteredGivesEmpty) {
    EXPECT_EQ(FindDefaultExec("text/html", m_dirs), "");
}

TEST_F(DefaultExecTest, UserChoiceWinsOverTheSystemsAndSkipsEntriesNotInstalled) {
    Entry("share2", "sys.desktop", "sysbrowser %u");
    Entry("share1", "mine.desktop", "mybrowser --private \"%u\"");
    Write("share1/applications/mimeapps.list", "[Default Applications]\ntext/html=sys.desktop\n");
    EXPECT_EQ(FindDefaultExec("text/html", m_dirs), "sysbrowser %u");
    // gone.desktop has no entry file, so the search must move on to the second name in the list.
    Write("config/mimeapps.list", "[Default Applications]\ntext/html=gone.desktop;mine.desktop\n");
    EXPECT_EQ(FindDefaultExec("text/html", m_dirs), "mybrowser --private \"%u\"");
    // The file prefixed with the desktop's name, gnome from m_dirs, outranks the plain
    // mimeapps.list beside it, which still names mine.desktop.
    Write("config/gnome-mimeapps.list", "[Default Applications]\ntext/html=sys.desktop\n");
    EXPECT_EQ(FindDefaultExec("text/html", m_dirs), "sysbrowser %u");
}

TEST_F(DefaultExecTest, WithoutAChoiceTheCacheOfInstalledHandlersIsUsed) {
    Entry("share2", "cached.desktop", "cachedbrowser %U");
    Write("share2/applications/mimeinfo.cache",
          "[MIME Cache]\ntext/html=cached.desktop;\ntext/plain=x.desktop;\n");
    EXPECT_EQ(FindDefaultExec("text/html", m_dirs), "cachedbrowser %U");
    // The cache has no line for this type, so the answer is empty, not another type's handler.
    EXPECT_EQ(FindDefaultExec("image/png", m_dirs), "");
}

}  // namespace

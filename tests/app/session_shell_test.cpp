// The program's life around its window, on an Xvfb of the test's own (Qt's tray needs a desktop
// platform) and a private session bus with the test's notification service and tray watcher:
// - with the setting off, closing asks the exit question and ends only on Yes;
// - with it on (saved in settings.txt, read back by the next session), closing hides the window with no
//   question, says so once on the desktop where no tray is, and that word's Open and Quit work;
// - a tray watcher that appears after the session started gets the tray item; the item's tooltip and
//   menu are read over the bus as a tray host reads them, and the menu's entries work;
// - the start-at-login entry is written (valid for desktop-file-validate) and removed;
// - a background start shows no window and says so once, and the word's Quit ends it.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QThread>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/share_dlg.h"
#include "app/session_shell.h"
#include "app_dir.h"
#include "dbus_session.h"
#include "fake_notifications.h"
#include "modal.h"
#include "offline_window.h"
#include "test_util.h"
#include "web_driver.h"
#include "widget_tests.h"

namespace {

// The path the build found for Xvfb, and below it the one for desktop-file-validate; either is
// empty when the tool was not found. The two cases differ: main skips the whole program without
// Xvfb, while a missing validator fails the one test that needs it.
const std::string kXvfb = HALVANE_XVFB;
const std::string kValidate = HALVANE_DESKTOP_FILE_VALIDATE;
// The upper bound of each wait on the bus or the window. PumpUntil's result says whether the
// condition came true, so the tests check it wherever a late answer would matter.
constexpr auto kLimit = std::chrono::seconds(20);

// Set once in main before the tests run and read by SetUp. It stays false when the bus gave no
// address, and then each SessionShellTest skips, while the plain SessionSettings tests still run.
bool g_haveBus = false;

// Reads the bytes as they are, so a test can compare a whole file with a literal. A file that
// cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The StatusNotifierWatcher a tray host (a panel) owns: it takes the items' registrations and says that a
// host is there. On a connection of its own, as a panel's is.
class FakeTrayWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)

public:
    // The connection has a name of its own, so it is a separate peer on the bus and not the one
    // the program gets from sessionBus(). Registered() is true only if both the object and the
    // service name were taken.
    FakeTrayWatcher()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("tray-watcher"))) {
        // The object goes on the bus before the service name does. Whoever sees the name appear
        // may call at once, and with the order reversed that call could find no object at the
        // path.
        m_registered =
            m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties |
                                     QDBusConnection::ExportAllSignals) &&
            m_bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    // Undone in the reverse order: the name goes first, so nobody is led to an object that has
    // gone. Dropping the connection by its name matters too, since connectToBus hands back an
    // existing connection of the same name instead of making a new one.
    ~FakeTrayWatcher() override {
        m_bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        m_bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("tray-watcher"));
    }

    bool Registered() const { return m_registered; }
    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    // Called from the test on the GUI thread while registrations arrive on the host's thread, so
    // it copies the list under the lock. The mutex is mutable because this getter is const.
    QStringList RegisteredStatusNotifierItems() const {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }
    QDBusConnection& Bus() { return m_bus; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        // Runs on the thread the watcher was moved to. For an argument such as
        // "/StatusNotifierItem" the caller's own bus name is stored instead, so an entry of
        // m_items can be used directly as the service of a call back to the item.
        const QMutexLocker lock(&m_mutex);
        // An item names its bus name, or only its path on the caller's connection.
        m_items << (service.startsWith(QLatin1Char('/')) ? message().service() : service);
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    mutable QMutex m_mutex;
    QStringList m_items;
};

// The watcher answers on a thread of its own, as a panel answers from its own process: Qt asks it with
// calls that block the GUI thread.
class TrayHost {
public:
    // The watcher is built, and its name taken, on the calling thread; it is moved before the
    // thread starts. Registered() can therefore be read as soon as the constructor returns.
    TrayHost() : m_watcher(std::make_unique<FakeTrayWatcher>()) {
        m_watcher->moveToThread(&m_thread);
        m_thread.start();
    }
    // The thread must have ended before the members go: the watcher is then destroyed on the
    // test's thread, which is allowed only because no event loop is still delivering calls to it.
    ~TrayHost() {
        m_thread.quit();
        m_thread.wait();
    }
    FakeTrayWatcher& operator*() { return *m_watcher; }
    FakeTrayWatcher* operator->() { return m_watcher.get(); }

private:
    QThread m_thread;
    std::unique_ptr<FakeTrayWatcher> m_watcher;
};

// A call to the program's own objects, answered on the GUI thread: sent without blocking it.
QDBusMessage CallAndWait(QDBusConnection& bus, const QDBusMessage& message) {
    // A blocking call would deadlock here, because the object that must answer lives on this same
    // GUI thread. The call is sent asynchronously and events are pumped until the answer is in.
    // After kLimit without one, reply() is an invalid message with no arguments, which the callers
    // have to expect.
    QDBusPendingCall call = bus.asyncCall(message);
    PumpUntil([&] { return call.isFinished(); }, kLimit);
    return call.reply();
}

// One entry of a menu as the tray host reads it over com.canonical.dbusmenu.
struct MenuEntry {
    int id = 0;
    QString label;
    bool checked = false;
};

// Flattens one node of the menu tree and everything below it into `entries`, parent before
// children. A node is a structure of id, properties and an array of variants, each variant holding
// a child node of the same shape. The argument is a stream, so the fields must be read in exactly
// this order.
void ReadLayout(const QDBusArgument& argument, std::vector<MenuEntry>& entries) {
    int id = 0;
    QVariantMap properties;
    argument.beginStructure();
    argument >> id >> properties;
    argument.beginArray();
    std::vector<QDBusArgument> children;
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        children.push_back(child.variant().value<QDBusArgument>());
    }
    argument.endArray();
    argument.endStructure();
    // Nodes without a label, such as the root or a separator, add no entry, but their children are
    // still walked. Underscores mark the access key in dbusmenu labels, so "_Quit" is stored as
    // "Quit". A missing toggle-state converts to 0 and counts as not checked.
    if (properties.contains(QStringLiteral("label"))) {
        entries.push_back({id, properties.value(QStringLiteral("label")).toString().remove(QLatin1Char('_')),
                           properties.value(QStringLiteral("toggle-state")).toInt() == 1});
    }
    for (const QDBusArgument& child : children) {
        ReadLayout(child, entries);
    }
}

// A property of the tray item `service` as a host reads it.
QVariant ItemProperty(QDBusConnection& bus, const QString& service, const QString& name) {
    // Uses the standard Properties interface, whose Get takes the interface and the property name.
    // The answer is wrapped in a D-Bus variant, which is unwrapped before it is returned. A call
    // without an answer gives an invalid QVariant.
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << name;
    const QDBusMessage reply = CallAndWait(bus, get);
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments().at(0).value<QDBusVariant>().variant();
}

// The tooltip's title and text, as one string.
QString ItemToolTip(QDBusConnection& bus, const QString& service) {
    // The property is a structure of icon name, icon pictures, title and text. The title comes
    // after the pictures, and a D-Bus argument can only be read forward, so the whole array is
    // read and dropped to reach it.
    const auto argument = ItemProperty(bus, service, QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString icon, title, text;
    argument.beginStructure();
    argument >> icon;
    argument.beginArray();
    while (!argument.atEnd()) {
        argument.beginStructure();
        int width = 0, height = 0;
        QByteArray pixels;
        argument >> width >> height >> pixels;
        argument.endStructure();
    }
    argument.endArray();
    argument >> title >> text;
    argument.endStructure();
    return title + " " + text;
}

// Asks the item where its menu lives, then fetches the whole menu in one call. `menuPath` is an
// output: Click needs it to address the same menu object. The list is empty if the call failed or
// the answer does not have its two parts, the revision and the layout.
std::vector<MenuEntry> ItemMenu(QDBusConnection& bus, const QString& service, QString& menuPath) {
    menuPath = ItemProperty(bus, service, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    QDBusMessage layout = QDBusMessage::createMethodCall(
        service, menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
    // Parent 0 is the root of the menu, depth -1 means all levels below it, and the empty list of
    // names asks for all properties.
    layout << 0 << -1 << QStringList();
    const QDBusMessage reply = CallAndWait(bus, layout);
    std::vector<MenuEntry> entries;
    if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2) {
        ReadLayout(reply.arguments().at(1).value<QDBusArgument>(), entries);
    }
    return entries;
}

// Sends what a host sends when the user picks an entry: the entry's id, the kind of event, an
// unused data value and a time of 0. The id must come from a layout read by ItemMenu. The effect
// may come later than the reply, so the tests wait for it with PumpUntil.
void Click(QDBusConnection& bus, const QString& service, const QString& menuPath, int id) {
    QDBusMessage event = QDBusMessage::createMethodCall(
        service, menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
    event << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    CallAndWait(bus, event);
}

class SessionShellTest : public testing::Test {
protected:
    void SetUp() override {
        if (!g_haveBus) {
            GTEST_SKIP() << "no private session bus (dbus-daemon) here";
        }
        // The lists, the settings file and the autostart folder would otherwise carry over from
        // the test before, and the tests rely on starting with the setting off and no login entry.
        RemoveListFiles();
        std::remove((std::string(g_szAppDir) + "/" + SETTINGS_NAME).c_str());
        m_autostart = std::filesystem::path(g_szAppDir) / "autostart";
        std::filesystem::remove_all(m_autostart);
    }
    void TearDown() override {
        // The session is given a reference to the window, so it goes first and the window after
        // it. A test that opens a second session has to keep the same order before it calls Open
        // again.
        m_session.reset();
        m_dlg.reset();
        std::filesystem::remove_all(m_autostart);
    }

    // Builds a window and its session as one run of the program does. The spy is connected before
    // Start, so an end of the window during the start would be counted too. The entry's path has a
    // space in it on purpose, to make the Exec line need quotes.
    void Open(bool background = false) {
        m_dlg = std::make_unique<CShareDlg>(nullptr, m_server.Hooks());
        SessionShell::Options options;
        options.listsFolder = g_szAppDir;
        options.autostartFolder = m_autostart.native();
        options.autostartEntry = AutostartEntry("/opt/halvane test/halvane", false);
        options.background = background;
        options.bus = QDBusConnection::sessionBus();
        m_session = std::make_unique<SessionShell>(*m_dlg, options);
        m_finished = std::make_unique<QSignalSpy>(m_dlg.get(), &QDialog::finished);
        m_session->Start();
    }

    // The Notify calls that said the window went to the background.
    std::vector<NotifyCall> BackgroundWords() const {
        std::vector<NotifyCall> words;
        // Picks the calls by their summary, so other notifications do not disturb the counts. The
        // result is a copy of the calls so far; tests call this again to see newer ones.
        for (const NotifyCall& call : m_notifications.Calls()) {
            if (call.summary == "Halvane keeps sharing") {
                words.push_back(call);
            }
        }
        return words;
    }

    QAction* MenuAction(const QString& text) const {
        for (QAction* action : m_session->TrayMenu()->actions()) {
            // The text is compared without its access key mark, which is removed from a copy and
            // not from the action. Gives null when no entry has that text.
            if (action->text().remove(QLatin1Char('&')) == text) {
                return action;
            }
        }
        return nullptr;
    }

    FakeNotifications m_notifications;
    FakeServer m_server;
    std::filesystem::path m_autostart;
    std::unique_ptr<CShareDlg> m_dlg;
    std::unique_ptr<SessionShell> m_session;
    std::unique_ptr<QSignalSpy> m_finished;
};

TEST_F(SessionShellTest, WithTheSettingOffClosingAsksAndEndsOnlyOnYes) {
    Open();
    ASSERT_TRUE(m_dlg->isVisible());
    // No comes first because it leaves the window open, so the same window can be closed again
    // with Yes. The finished count goes from 0 to 1 accordingly.
    for (const int answer : {QMessageBox::No, QMessageBox::Yes}) {
        SeenBox seen;
        ModalWatcher watcher(AnswerBox(answer, seen), m_dlg.get());
        m_dlg->close();
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(seen.text, "Are you sure exit?");
        EXPECT_EQ(m_dlg->isVisible(), answer == QMessageBox::No);
        EXPECT_EQ(m_finished->size(), answer == QMessageBox::No ? 0 : 1);
    }
    EXPECT_TRUE(BackgroundWords().empty());
}

TEST_F(SessionShellTest, WithTheSettingOnClosingHidesTellsOnceAndTheWordsActionsWork) {
    Open();
    ASSERT_TRUE(m_notifications.Registered());
    MenuAction("Keep sharing when closed")->trigger();
    EXPECT_EQ(ReadFile(std::filesystem::path(g_szAppDir) / SETTINGS_NAME), "keep-sharing-when-closed=yes\n");
    // Round 0 closes the window, waits for the word and brings the window back through its Open
    // action. Round 1 closes it again and must still find one word in all, which shows that the
    // first close was the only one to speak.
    for (int round = 0; round < 2; ++round) {
        ModalWatcher none([](QWidget*) {}, m_dlg.get());
        m_dlg->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(none.Seen()) << "no exit question";
        EXPECT_FALSE(m_dlg->isVisible());
        EXPECT_EQ(m_finished->size(), 0);
        // Waits for an id other than 0, as the protocol gives no notification the id 0 and
        // InvokeAction needs the real one to name the word.
        ASSERT_TRUE(
            PumpUntil([&] { return !BackgroundWords().empty() && BackgroundWords()[0].id != 0; }, kLimit));
        EXPECT_EQ(BackgroundWords().size(), 1u) << "told once, not at every close";
        const NotifyCall word = BackgroundWords()[0];
        EXPECT_EQ(word.actions, (QStringList{"open", "Open", "quit", "Quit Halvane"}));
        if (round == 0) {
            m_notifications.InvokeAction(word.id, QStringLiteral("open"));
            EXPECT_TRUE(PumpUntil([&] { return m_dlg->isVisible(); }, kLimit));
        }
    }
    // The next session reads the setting back.
    m_session.reset();
    m_dlg.reset();
    Open();
    EXPECT_TRUE(m_session->KeepSharing());
}

TEST_F(SessionShellTest, ATrayThatAppearsLaterGetsTheItemWhoseMenuWorks) {
    Open();
    EXPECT_EQ(m_session->Tray(), nullptr) << "no tray host on the bus yet";
    // Created only after Open, so the session has to notice the watcher's name appearing on the
    // bus. As a local it is gone before TearDown ends the session.
    TrayHost watcher;
    ASSERT_TRUE(watcher->Registered());
    ASSERT_TRUE(PumpUntil([&] { return !watcher->RegisteredStatusNotifierItems().isEmpty(); }, kLimit));
    const QString item = watcher->RegisteredStatusNotifierItems().front();
    QDBusConnection& bus = watcher->Bus();
    EXPECT_TRUE(ItemToolTip(bus, item).contains("nothing is being sent or received"))
        << ItemToolTip(bus, item).toStdString();

    QString menuPath;
    std::map<QString, MenuEntry> entries;
    // Each read is a snapshot, keyed by label. The menu has to be read again after a click to see
    // a changed check mark, and the ids used for later clicks come from the latest read.
    const auto readMenu = [&] {
        entries.clear();
        for (const MenuEntry& entry : ItemMenu(bus, item, menuPath)) {
            entries[entry.label] = entry;
        }
    };
    readMenu();
    for (const char* label :
         {"Show Halvane", "Receive files", "Keep sharing when closed", "Start at login", "Quit Halvane"}) {
        EXPECT_EQ(entries.count(label), 1u) << label;
    }
    Click(bus, item, menuPath, entries["Keep sharing when closed"].id);
    ASSERT_TRUE(PumpUntil([&] { return m_session->KeepSharing(); }, kLimit));
    readMenu();
    EXPECT_TRUE(entries["Keep sharing when closed"].checked);

    // With a tray, the close says nothing on the desktop: the icon is the way back.
    m_dlg->close();
    EXPECT_FALSE(m_dlg->isVisible());
    Click(bus, item, menuPath, entries["Show Halvane"].id);
    EXPECT_TRUE(PumpUntil([&] { return m_dlg->isVisible(); }, kLimit));
    EXPECT_TRUE(BackgroundWords().empty());

    Click(bus, item, menuPath, entries["Quit Halvane"].id);
    EXPECT_TRUE(PumpUntil([&] { return m_finished->size() == 1; }, kLimit));
}

TEST_F(SessionShellTest, TheStartAtLoginEntryIsWrittenValidAndRemoved) {
    Open();
    QAction* login = MenuAction("Start at login");
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->isChecked());
    login->trigger();
    const std::filesystem::path entry = m_autostart / AUTOSTART_NAME;
    ASSERT_TRUE(std::filesystem::is_regular_file(entry));
    EXPECT_TRUE(login->isChecked());
    const std::string text = ReadFile(entry);
    // The path has a space, so it must be in double quotes, with the option outside them. The line
    // breaks on both sides in the pattern make sure that it is a whole line and not part of
    // another.
    EXPECT_NE(text.find("\nExec=\"/opt/halvane test/halvane\" --background\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nX-GNOME-Autostart-enabled=true\n"), std::string::npos) << text;
    if (kValidate.empty()) {
        ADD_FAILURE() << "desktop-file-validate was not found when the build was configured";
    } else {
        // Error output is joined to the normal output, so the pipe catches the complaints wherever
        // the tool prints them. The quotes keep the path one word for the shell.
        const std::string command = kValidate + " '" + entry.native() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string complaints;
        char buffer[1024];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            complaints.append(buffer, n);
        }
        // Both checks are needed: the exit status tells of errors, and the empty output also rules
        // out warnings that leave the status at 0.
        EXPECT_EQ(::pclose(pipe), 0) << complaints;
        EXPECT_EQ(complaints, "");
    }
    login->trigger();
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_FALSE(login->isChecked());
}

TEST_F(SessionShellTest, ABackgroundStartShowsNoWindowAndSaysSoOnce) {
    Open(/*background=*/true);
    // The setting counts as on for this session although no settings file exists, and the check
    // further down shows that it is not written either. A later normal start therefore still has
    // it off.
    EXPECT_TRUE(m_session->KeepSharing());
    ASSERT_TRUE(
        PumpUntil([&] { return !BackgroundWords().empty() && BackgroundWords()[0].id != 0; }, kLimit));
    EXPECT_FALSE(m_dlg->isVisible());
    // Closing a window that is already hidden must not bring a second word.
    m_dlg->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(BackgroundWords().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(g_szAppDir) / SETTINGS_NAME))
        << "a start at login changes no setting";
    m_notifications.InvokeAction(BackgroundWords()[0].id, QStringLiteral("quit"));
    EXPECT_TRUE(PumpUntil([&] { return m_finished->size() == 1; }, kLimit))
        << "nothing runs: Quit ends at once";
}

TEST(SessionSettings, ReadBackAndLinesLeftAlone) {
    // Only the exact line with "yes" turns the setting on, so "YES" and "yes " with a trailing
    // space do not. When the key appears twice, the last line decides: yes followed by no gives
    // false. Lines with other keys are passed over.
    const struct {
        std::vector<std::string> lines;
        bool keepSharing;
    } cases[] = {
        {{}, false},
        {{"keep-sharing-when-closed=yes"}, true},
        {{"keep-sharing-when-closed=no"}, false},
        {{"keep-sharing-when-closed=yes", "keep-sharing-when-closed=no"}, false},
        {{"keep-sharing-when-closed=YES", "keep-sharing-when-closed=yes "}, false},
        {{"other=1", "keep-sharing-when-closed=yes"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSessionSettings(c.lines).keepSharing, c.keepSharing)
            << testing::PrintToString(c.lines);
    }
    // What is written must read back the same, for both values.
    for (const bool on : {false, true}) {
        EXPECT_EQ(ParseSessionSettings(SplitListLines(FormatSessionSettings({on}))).keepSharing, on);
    }
}

TEST(SessionSettings, AnEntryIsWrittenOnlyForAPathItCanHold) {
    // With true the Exec line holds the bare name, whatever the path; with false it holds the path
    // itself, in quotes only where a character calls for them.
    EXPECT_NE(AutostartEntry("/usr/bin/halvane", true).find("\nExec=halvane --background\n"),
              std::string::npos);
    EXPECT_NE(
        AutostartEntry("/home/a/b-1.2/halvane", false).find("\nExec=/home/a/b-1.2/halvane --background\n"),
        std::string::npos);
    // A percent sign starts a field code in an Exec line, so it is doubled: 100% becomes 100%%.
    EXPECT_NE(
        AutostartEntry("/home/a/100%/halvane", false).find("\nExec=\"/home/a/100%%/halvane\" --background\n"),
        std::string::npos);
    for (const char* path : {"", "relative/halvane", "/a/$HOME/halvane", "/a/\"q\"/halvane", "/a/b\\c",
                             "/a/`x`/halvane", "/a/\nExec=rm/halvane", "/a/\xff/halvane"}) {
        EXPECT_EQ(AutostartEntry(path, false), "") << path;
    }
    // An absolute config folder is used as it is. A relative one or none at all falls back to
    // .config in the home folder.
    EXPECT_EQ(AutostartFolder("/x/config", "/home/a"), "/x/config/autostart");
    EXPECT_EQ(AutostartFolder("relative", "/home/a"), "/home/a/.config/autostart");
    EXPECT_EQ(AutostartFolder(nullptr, "/home/a"), "/home/a/.config/autostart");
}

}  // namespace

// Skips (77) without Xvfb or dbus-daemon; otherwise runs the tests on an Xvfb and a session bus of its
// own, with the lists and the autostart folder in a folder of its own.
int main(int argc, char** argv) {
    if (kXvfb.empty()) {
        std::fprintf(stderr, "SKIP: Xvfb was not found when the build was configured\n");
        return kSkipExitCode;
    }
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/halvane-session-XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root(dir);
    UseListsFolder(root.native());
    // Stays 1 unless the tests really ran, so an Xvfb that does not start makes the program fail
    // instead of passing with nothing tested.
    int result = 1;
    {
        // The inner block ends the X server, then the bus, before the folder is removed below; the
        // server's log lies in that folder.
        std::optional<PrivateSessionBus> bus;
        if (!testing::GTEST_FLAG(list_tests)) {
            bus.emplace();
        }
        g_haveBus = bus && !bus->Address().empty();
        std::optional<ChildProcess> xvfb;
        if (StartXvfb(kXvfb, (root / "xvfb.log").native(), xvfb)) {
            // The generic desktop, whatever the one running the tests is.
            ::unsetenv("XDG_CURRENT_DESKTOP");
            ::unsetenv("QT_QPA_PLATFORMTHEME");
            result = RunWidgetTests(argc, argv, g_haveBus ? bus->Address() : std::string(),
                                    RunAllTestsReportingSkips);
        }
    }
    std::filesystem::remove_all(root);
    return result;
}

#include "session_shell_test.moc"

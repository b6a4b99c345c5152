/*
 * Spawns chromedriver and Xvfb as child processes and drives a headless browser with JSON requests
 * over HTTP. Starting the driver picks a free port, launches the process on it and polls /status
 * until it is ready. NewSession then stores the session id that the paths of later commands carry,
 * so it has to succeed before them. The commands build a path and a body and hand them to one
 * request routine, which waits by running a nested Qt event loop; failures come back in the
 * answer, not as exceptions.
 */
#include "web_driver.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

// The W3C name under which an answer carries an element's id.
const char* const kElementKey = "element-6066-11e4-a52e-4f735466cecf";

// A command's longest wait: the browser's start and a navigation take a few seconds on a busy machine.
constexpr std::chrono::seconds kCommandLimit(60);

}  // namespace

// `argv` needs at least one entry: argv[0] is used as the program's path, with no search through
// PATH. When the log can't be opened nothing is spawned and m_pid stays 0. `keepFd` stays the
// caller's to close.
ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& logPath, int keepFd) {
    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // A descriptor made by dup2 does not inherit close-on-exec, so the program keeps 1 and 2 while
    // the original `log` closes by itself at exec.
    posix_spawn_file_actions_adddup2(&actions, log, 1);
    posix_spawn_file_actions_adddup2(&actions, log, 2);
    if (keepFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
    }
    // The pointers refer to the strings in `argv`, which outlive the spawn call; the list must end
    // in a null pointer.
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns 0 on success and an error number otherwise, when `pid` has no defined
    // value; hence the copy into m_pid only here.
    if (::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        m_pid = pid;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(log);
}

ChildProcess::~ChildProcess() {
    // Running() reaps a program that has already ended and clears m_pid, so the signal can't go to
    // another process that was given the same number.
    if (m_pid > 0 && Running()) {
        ::kill(m_pid, SIGTERM);
        // The wait blocks until the program is gone, which also keeps it from staying behind as a
        // zombie.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

bool ChildProcess::Running() {
    if (m_pid <= 0) {
        return false;
    }
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and its PID once it has ended. That
    // second answer comes only once, so m_pid is cleared and later calls return false without
    // asking again; Pid() is 0 from then on too.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = 0;
        return false;
    }
    return true;
}

// `done` is called at least twice, before the loop and for the result, so it must stay true once
// it holds and bear being repeated. The limit is looked at only between its calls.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || std::chrono::steady_clock::now() >= deadline) {
            loop.quit();
        }
    });
    // A check every 10 ms lets the loop block in between while sockets and windows still get their
    // events.
    check.start(10);
    if (!done()) {
        loop.exec();
    }
    return done();
}

// Returns 0 on failure, which can't be mistaken for a result, as a bound socket never has port 0.
std::uint16_t FreeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return 0;
    }
    // The port is left at 0, which asks the kernel to choose a free one at bind; getsockname then
    // reads back which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    std::uint16_t port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

WebDriver::WebDriver(const std::string& chromedriver, const std::string& logPath) {
    const std::uint16_t port = FreeLoopbackPort();
    if (port == 0) {
        m_error = "no free loopback port";
        return;
    }
    m_base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    // Requests to the driver go straight to loopback, even if the application has a proxy set.
    m_net.setProxy(QNetworkProxy::NoProxy);
    // The browser's own output goes into the driver's log, which a failed session shows.
    m_driver.emplace(
        std::vector<std::string>{chromedriver, "--port=" + std::to_string(port), "--enable-chrome-logs"},
        logPath);
    if (m_driver->Pid() == 0) {
        m_error = "chromedriver could not be started";
        return;
    }
    // The driver answers /status once it listens; until then each try is refused at once.
    PumpUntil(
        [&] {
            // A driver that has exited will never answer, so the wait ends early instead of
            // lasting the full 30 seconds. m_ready is still false then, and the error below is
            // set.
            if (!m_driver->Running()) {
                return true;
            }
            const Answer status = Command("GET", QStringLiteral("/status"));
            m_ready = status.ok && status.value.toObject().value(QStringLiteral("ready")).toBool();
            return m_ready;
        },
        std::chrono::seconds(30));
    if (!m_ready) {
        m_error = "chromedriver did not answer on port " + std::to_string(port) + " (see " + logPath + ")";
    }
}

// The DELETE is sent in the destructor's body because the members are still alive here: m_driver,
// whose destructor ends chromedriver, goes only afterwards. Without a session there is nothing to
// delete.
WebDriver::~WebDriver() {
    if (!m_session.isEmpty()) {
        Command("DELETE", QStringLiteral("/session/") + m_session);
    }
}

WebDriver::Answer WebDriver::NewSession(const std::string& browser, const std::string& profileDir,
                                        const std::string& languages) {
    // The whole list becomes the accepted languages, but only its first entry the browser's own:
    // "ja,en-US" gives --lang=ja.
    const QString accepted = QString::fromStdString(languages);
    const QJsonObject chrome{
        {QStringLiteral("binary"), QString::fromStdString(browser)},
        // The languages the browser asks pages for (Accept-Language, navigator.languages), and its own.
        {QStringLiteral("prefs"), QJsonObject{{QStringLiteral("intl.accept_languages"), accepted}}},
        {QStringLiteral("args"),
         QJsonArray{QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--user-data-dir=") + QString::fromStdString(profileDir),
                    QStringLiteral("--window-size=390,844"),
                    QStringLiteral("--lang=") + accepted.section(u',', 0, 0),
                    // Shared memory in the temporary folder, not /dev/shm, which a container or a chroot
                    // may keep small or leave unmounted; and no GPU process, which a headless page needs not.
                    QStringLiteral("--disable-dev-shm-usage"), QStringLiteral("--disable-gpu"),
                    // Only loopback is spoken to; a proxy from the environment must not see it.
                    QStringLiteral("--no-proxy-server")}},
    };
    const QJsonObject body{
        {QStringLiteral("capabilities"),
         QJsonObject{
             {QStringLiteral("alwaysMatch"), QJsonObject{{QStringLiteral("goog:chromeOptions"), chrome}}}}},
    };
    Answer answer = Command("POST", QStringLiteral("/session"), body);
    // On failure m_session stays as it was, empty for a first session, so the destructor sends no
    // DELETE for it.
    if (answer.ok) {
        m_session = answer.value.toObject().value(QStringLiteral("sessionId")).toString();
    }
    return answer;
}

WebDriver::Answer WebDriver::Navigate(const std::string& url) {
    return Command("POST", QStringLiteral("/session/%1/url").arg(m_session),
                   {{QStringLiteral("url"), QString::fromStdString(url)}});
}

WebDriver::Answer WebDriver::Find(const std::string& selector) {
    Answer answer = Command("POST", QStringLiteral("/session/%1/element").arg(m_session),
                            {{QStringLiteral("using"), QStringLiteral("css selector")},
                             {QStringLiteral("value"), QString::fromStdString(selector)}});
    if (answer.ok) {
        // The protocol wraps the id in an object under kElementKey. Unwrapping it here leaves a
        // plain string, which Click and SendKeys put into their paths.
        answer.value = answer.value.toObject().value(QLatin1String(kElementKey));
    }
    return answer;
}

WebDriver::Answer WebDriver::Click(const std::string& selector) {
    const Answer element = Find(selector);
    // A selector that matches nothing ends here, and the caller gets Find's error rather than one
    // about the click.
    if (!element.ok) {
        return element;
    }
    return Command("POST",
                   QStringLiteral("/session/%1/element/%2/click").arg(m_session, element.value.toString()));
}

WebDriver::Answer WebDriver::SendKeys(const std::string& selector, const std::string& text) {
    const Answer element = Find(selector);
    if (!element.ok) {
        return element;
    }
    return Command("POST",
                   QStringLiteral("/session/%1/element/%2/value").arg(m_session, element.value.toString()),
                   {{QStringLiteral("text"), QString::fromStdString(text)}});
}

// The protocol requires "args" even when the script takes none, hence the empty array.
WebDriver::Answer WebDriver::Execute(const std::string& script) {
    return Command(
        "POST", QStringLiteral("/session/%1/execute/sync").arg(m_session),
        {{QStringLiteral("script"), QString::fromStdString(script)}, {QStringLiteral("args"), QJsonArray{}}});
}

// The picture arrives as base64 text and is decoded into raw bytes, which may contain NULs. `png`
// is left untouched when the command fails.
WebDriver::Answer WebDriver::Screenshot(std::string& png) {
    Answer answer = Command("GET", QStringLiteral("/session/%1/screenshot").arg(m_session));
    if (answer.ok) {
        png = QByteArray::fromBase64(answer.value.toString().toLatin1()).toStdString();
    }
    return answer;
}

WebDriver::Answer WebDriver::SaveDownloadsIn(const std::string& dir) {
    return Command("POST", QStringLiteral("/session/%1/goog/cdp/execute").arg(m_session),
                   {{QStringLiteral("cmd"), QStringLiteral("Browser.setDownloadBehavior")},
                    {QStringLiteral("params"),
                     QJsonObject{{QStringLiteral("behavior"), QStringLiteral("allow")},
                                 {QStringLiteral("downloadPath"), QString::fromStdString(dir)}}}});
}

// Sends one request and waits for it, for at most kCommandLimit. Only HTTP status 200 counts as
// ok. GET carries no body; the other verbs send `body` as compact JSON, "{}" when none is given.
WebDriver::Answer WebDriver::Command(const QByteArray& verb, const QString& path, const QJsonObject& body) {
    QNetworkRequest request(QUrl(m_base + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    QNetworkReply* reply =
        verb == "GET"
            ? m_net.get(request)
            : m_net.sendCustomRequest(request, verb, QJsonDocument(body).toJson(QJsonDocument::Compact));
    PumpUntil([reply] { return reply->isFinished(); }, kCommandLimit);
    Answer answer;
    if (!reply->isFinished()) {
        // Past the limit the request is cancelled, so that it does not go on after the caller has
        // been told there was no answer.
        reply->abort();
        answer.error = verb.toStdString() + " " + path.toStdString() + ": no answer";
        reply->deleteLater();
        return answer;
    }
    const QByteArray raw = reply->readAll();
    // A body that isn't a JSON object yields an undefined value here instead of failing, so the
    // status alone decides `ok`.
    const QJsonValue value = QJsonDocument::fromJson(raw).object().value(QStringLiteral("value"));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.ok = status == 200;
    answer.value = value;
    if (!answer.ok) {
        // Status 0 means no HTTP answer came, as when the connection is refused, so the
        // transport's text is used. Otherwise the driver's own error is shown: an unmatched
        // selector reads "POST /session/<id>/element: 404 no such element: ..." with the driver's
        // message last.
        answer.error =
            verb.toStdString() + " " + path.toStdString() + ": " +
            (status == 0
                 ? reply->errorString().toStdString()
                 : std::to_string(status) + " " +
                       value.toObject().value(QStringLiteral("error")).toString().toStdString() + ": " +
                       value.toObject().value(QStringLiteral("message")).toString().toStdString());
    }
    reply->deleteLater();
    return answer;
}

namespace {

// The display number Xvfb writes to `fd` once it takes clients; -1 when it ends or stays silent.
int ReadDisplay(int fd, ChildProcess& xvfb) {
    // Collects the pieces until a newline, since a read may return part of the number: "1" and
    // then "23\n" gives 123, where the first piece alone would give 1.
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline && xvfb.Running()) {
        pollfd p{fd, POLLIN, 0};
        // Waiting at most 100 ms at a time lets the loop notice soon that Xvfb has ended or the
        // deadline has passed.
        if (::poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find('\n') != std::string::npos) {
            return std::atoi(text.c_str());
        }
    }
    return -1;
}

}  // namespace

// Call this before the QApplication is made, since Qt chooses its platform from QT_QPA_PLATFORM at
// that point. After a failure `xvfb` may still hold the child, which its destructor then ends.
bool StartXvfb(const std::string& xvfbPath, const std::string& logPath, std::optional<ChildProcess>& xvfb) {
    int pipeFds[2];
    // Close-on-exec keeps the original pipe ends out of Xvfb; it gets only the copy of the write
    // end as descriptor 3, the number given to -displayfd.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        return false;
    }
    xvfb.emplace(std::vector<std::string>{xvfbPath, "-displayfd", "3", "-nolisten", "tcp", "-screen", "0",
                                          "1024x768x24"},
                 logPath, pipeFds[1]);
    ::close(pipeFds[1]);
    // The parent's write end has to be closed before this: while it is open, the read end would
    // not report end of file when Xvfb goes away.
    const int display = ReadDisplay(pipeFds[0], *xvfb);
    ::close(pipeFds[0]);
    if (display < 0) {
        std::ifstream log(logPath);
        std::fprintf(stderr, "Xvfb did not start: %s\n",
                     std::string(std::istreambuf_iterator<char>(log), {}).c_str());
        return false;
    }
    ::setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    return true;
}

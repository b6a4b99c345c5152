// A browser driven as a person would use it: chromedriver, started as a child of the test on a free
// loopback port, spoken to over the WebDriver protocol (W3C, JSON over HTTP) with QtNetwork, so that the
// Qt event loop, and with it the window under test, keeps running while a command waits for its answer.
// GUI thread only.
#pragma once

#include <sys/types.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A program started with its output in `logPath`, ended (SIGTERM, then waited for) by the destructor,
// by its PID alone. `keepFd`, when not -1, is handed to the program as descriptor 3.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& logPath, int keepFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // 0 when the program could not be started.
    pid_t Pid() const { return m_pid; }
    // Whether it still runs (it is reaped when not).
    bool Running();

private:
    pid_t m_pid = 0;
};

// Starts `xvfbPath` on a display that no other server holds (-displayfd), its output in `logPath`, kept in
// `xvfb`; once it takes clients, points DISPLAY at it with Qt's xcb platform and returns true. False,
// saying why on standard error, when it does not start.
bool StartXvfb(const std::string& xvfbPath, const std::string& logPath, std::optional<ChildProcess>& xvfb);

// Runs the GUI thread's events until `done` holds, at most `limit`; the loop sleeps between checks.
// Returns whether `done` held.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

// A loopback port nobody listened on a moment ago.
std::uint16_t FreeLoopbackPort();

// One headless browser session.
class WebDriver {
public:
    // What a command answered: its "value", or the error the driver or the transport gave.
    struct Answer {
        bool ok = false;
        QJsonValue value;
        std::string error;
    };

    // Starts `chromedriver` on a free loopback port, logging into `logPath`, and waits until it answers.
    WebDriver(const std::string& chromedriver, const std::string& logPath);
    // Ends the session (and with it the browser), then the driver.
    ~WebDriver();
    WebDriver(const WebDriver&) = delete;
    WebDriver& operator=(const WebDriver&) = delete;

    // Whether the driver answers; Error() says why not.
    bool Ready() const { return m_ready; }
    const std::string& Error() const { return m_error; }

    // A new session of the headless `browser`, its profile in `profileDir`, its window phone-sized, its
    // languages `languages` as its settings would list them ("ja,en-US").
    Answer NewSession(const std::string& browser, const std::string& profileDir,
                      const std::string& languages = "en-US");
    Answer Navigate(const std::string& url);
    // The id of the first element matching the CSS `selector`.
    Answer Find(const std::string& selector);
    Answer Click(const std::string& selector);
    // Types `text` into the element; for a file input, newline-separated paths of files to choose.
    Answer SendKeys(const std::string& selector, const std::string& text);
    // Runs `script` (a function body, which may `return`) in the page.
    Answer Execute(const std::string& script);
    // The page as a PNG.
    Answer Screenshot(std::string& png);
    // Saves what the browser downloads into `dir` without asking, as a phone does into its downloads
    // (through the DevTools command chromedriver forwards; headless Chromium otherwise drops them).
    Answer SaveDownloadsIn(const std::string& dir);

private:
    Answer Command(const QByteArray& verb, const QString& path, const QJsonObject& body = {});

    QNetworkAccessManager m_net;
    QString m_base;
    QString m_session;
    std::optional<ChildProcess> m_driver;
    bool m_ready = false;
    std::string m_error;
};

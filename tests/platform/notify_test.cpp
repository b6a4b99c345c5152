// The window's receiving end of the notifications: a sender waits until the GUI thread has handled its
// text, also while a nested event loop runs, and never waits on a closed channel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "modal.h"
#include "platform/gui_dialogs.h"
#include "platform/gui_notify.h"
#include "sharing/notify_text.h"

namespace {

constexpr unsigned kMsg = WM_SERVER_NOTIFY;

// What the handler saw, written on the GUI thread and read by the test on the same thread.
struct Recorder {
    std::vector<std::string> texts;
    std::vector<bool> nestedOpen;
    bool nested = false;  // set by the test while its nested loop is up
    std::atomic<bool> inHandler{false};

    GuiNotifyReceiver::Handler Handler(long result) {
        return [this, result](unsigned msg, const char* text) {
            inHandler = true;
            texts.push_back(std::to_string(msg) + " " + text);
            nestedOpen.push_back(nested);
            inHandler = false;
            return result;
        };
    }
};

// Polls, on the calling thread and without running its event loop, until `done` holds or 10 s pass.
bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

struct NestedLoopCase {
    const char* name;
    // Runs a nested event loop on the GUI thread until `Close` ends it.
    std::function<void()> run;
};
void PrintTo(const NestedLoopCase& c, std::ostream* os) {
    *os << c.name;
}

void CloseNested(QWidget* widget) {
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        box->button(QMessageBox::Ok)->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->accept();
    } else {
        widget->close();
    }
}

class NestedLoopTest : public testing::TestWithParam<NestedLoopCase> {};

TEST_P(NestedLoopTest, WorkerReturnsOnlyAfterTheGuiThreadHandledItsText) {
    Recorder recorder;
    GuiNotifyReceiver receiver(recorder.Handler(7));
    std::thread worker;
    std::atomic<long> result{-1};
    std::atomic<bool> handledBeforeReturn{false};

    // Once the nested loop shows its window, a worker sends from its own buffer, then has it closed.
    ModalWatcher watcher([&](QWidget* nested) {
        recorder.nested = true;
        worker = std::thread([&, nested] {
            char text[64];
            std::strcpy(text, "FILE 65536 -> 127.0.0.1 0 /tmp/a b.iso");
            result = receiver.Deliver(kMsg, text);
            std::memset(text, 'x', sizeof text - 1);
            handledBeforeReturn = recorder.texts.size() == 1 && !recorder.inHandler;
            QMetaObject::invokeMethod(
                qApp, [nested] { CloseNested(nested); }, Qt::QueuedConnection);
        });
    });
    GetParam().run();
    recorder.nested = false;
    ASSERT_TRUE(watcher.Seen());
    worker.join();

    EXPECT_EQ(result, 7);
    EXPECT_TRUE(handledBeforeReturn);
    ASSERT_EQ(recorder.texts.size(), 1u);
    EXPECT_EQ(recorder.texts[0], std::to_string(kMsg) + " FILE 65536 -> 127.0.0.1 0 /tmp/a b.iso");
    EXPECT_TRUE(recorder.nestedOpen[0]);
}

INSTANTIATE_TEST_SUITE_P(Notify, NestedLoopTest,
                         testing::Values(NestedLoopCase{"MessageBox",
                                                        [] {
                                                            ShowMessageBox(nullptr, "busy", BoxButtons::Ok,
                                                                           BoxIcon::Information);
                                                        }},
                                         NestedLoopCase{"ModalDialog",
                                                        [] {
                                                            QDialog dialog;
                                                            dialog.exec();
                                                        }},
                                         NestedLoopCase{"PopupMenu",
                                                        [] {
                                                            QMenu menu;
                                                            menu.addAction(QStringLiteral("Remove"));
                                                            menu.exec(QCursor::pos());
                                                        }}),
                         [](const testing::TestParamInfo<NestedLoopCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Notify, CloseReleasesAWaitingSenderWithoutHandlingItsText) {
    Recorder recorder;
    GuiNotifyReceiver receiver(recorder.Handler(7));
    std::atomic<long> result{-1};
    std::thread worker([&] { result = receiver.Deliver(kMsg, "USER 10.0.0.2 ann:pw"); });
    // The GUI thread runs no events meanwhile, so the text stays queued until Close.
    ASSERT_TRUE(PollUntil([&] { return receiver.PendingCount() == 1; }));
    receiver.Close();
    worker.join();
    QCoreApplication::processEvents();

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(recorder.texts.empty());
    EXPECT_EQ(receiver.Deliver(kMsg, "USER 10.0.0.3 bob:pw"), 0);
    std::thread late([&] { result = receiver.Deliver(kMsg, "USER 10.0.0.4 cy:pw"); });
    late.join();
    EXPECT_EQ(result, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.texts.empty());
}

TEST(Notify, CloseByAHandlerLeavesTheRestOfItsBatchUnhandled) {
    std::vector<std::string> seen;
    GuiNotifyReceiver* self = nullptr;
    GuiNotifyReceiver receiver([&](unsigned, const char* text) {
        seen.emplace_back(text);
        self->Close();
        return 1L;
    });
    self = &receiver;
    std::atomic<long> first{-1}, second{-1};
    std::thread a([&] { first = receiver.Deliver(kMsg, "A"); });
    ASSERT_TRUE(PollUntil([&] { return receiver.PendingCount() == 1; }));
    std::thread b([&] { second = receiver.Deliver(kMsg, "B"); });
    ASSERT_TRUE(PollUntil([&] { return receiver.PendingCount() == 2; }));
    QCoreApplication::processEvents();
    a.join();
    b.join();

    EXPECT_EQ(seen, std::vector<std::string>{"A"});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(Notify, ASenderOnTheGuiThreadIsHandledAtOnce) {
    Recorder recorder;
    GuiNotifyReceiver receiver(recorder.Handler(9));
    EXPECT_EQ(receiver.Deliver(kMsg, "FILE 1 -> 1.2.3.4 0 /x"), 9);
    EXPECT_EQ(recorder.texts, std::vector<std::string>{std::to_string(kMsg) + " FILE 1 -> 1.2.3.4 0 /x"});
}

// Releases every sender still waiting and joins them, also when the test ends early.
struct JoinSenders {
    GuiNotifyReceiver& receiver;
    std::vector<std::thread>& senders;
    ~JoinSenders() {
        receiver.Close();
        for (std::thread& sender : senders) {
            if (sender.joinable()) {
                sender.join();
            }
        }
    }
};

// One download or several at once: every text is handled exactly once, each sender's in its own order, and
// one wake-up of the GUI thread serves a whole batch. Reports the mean round trip of one notification.
class ConcurrentSendersTest : public testing::TestWithParam<int> {};

TEST_P(ConcurrentSendersTest, EachTextIsHandledOnceInItsSendersOrder) {
    const int kWorkers = GetParam();
    constexpr int kTexts = 5000;
    std::vector<int> next(kWorkers, 0);
    int handled = 0;
    bool ordered = true;
    QEventLoop loop;
    GuiNotifyReceiver receiver([&](unsigned, const char* text) {
        char* rest = nullptr;
        const auto worker = std::size_t(std::strtol(text, &rest, 10));
        ordered = ordered && std::atoi(rest + 1) == next[worker];
        ++next[worker];
        if (++handled == kWorkers * kTexts) {
            loop.quit();
        }
        return 0L;
    });
    std::atomic<long long> waitedNs{0};
    std::vector<std::thread> workers;
    const JoinSenders join{receiver, workers};
    QElapsedTimer clock;
    clock.start();
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < kTexts; ++i) {
                const std::string text = std::to_string(w) + " " + std::to_string(i);
                const auto start = std::chrono::steady_clock::now();
                receiver.Deliver(kMsg, text.c_str());
                waitedNs += std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            }
        });
    }
    // A lost wake-up leaves senders waiting for ever: the loop gives up well inside ctest's limit.
    bool gaveUp = false;
    QTimer::singleShot(std::chrono::seconds(90), &loop, [&] {
        gaveUp = true;
        loop.quit();
    });
    loop.exec();
    ASSERT_FALSE(gaveUp) << "only " << handled << " of " << kWorkers * kTexts
                         << " texts were handled after 90 s: senders were left waiting";
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(ordered);
    EXPECT_EQ(next, std::vector<int>(kWorkers, kTexts));
    const double meanUs = double(waitedNs) / (kWorkers * kTexts) / 1000.0;
    RecordProperty("mean_round_trip_us", std::to_string(meanUs));
    std::printf("mean round trip %.1f us over %d notifications (%lld ms in all)\n", meanUs, kWorkers * kTexts,
                static_cast<long long>(clock.elapsed()));
}

TEST_P(ConcurrentSendersTest, OneWakeUpServesEveryWaitingSender) {
    const int kWorkers = GetParam();
    int handled = 0;
    GuiNotifyReceiver receiver([&](unsigned, const char*) {
        ++handled;
        return 0L;
    });
    std::vector<std::thread> workers;
    const JoinSenders join{receiver, workers};
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&] { receiver.Deliver(kMsg, "FILE 1 -> 127.0.0.2 0 /x"); });
    }
    // The GUI thread runs no events meanwhile: every sender queues and waits.
    ASSERT_TRUE(PollUntil([&] { return receiver.PendingCount() == std::size_t(kWorkers); }))
        << receiver.PendingCount() << " of " << kWorkers << " senders queued";
    // Then one pass of the event loop that handles anything handles them all; a pass before the first
    // sender's wake-up byte is written handles nothing.
    int passes = 0;
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         handled < kWorkers && std::chrono::steady_clock::now() < deadline;) {
        const int before = handled;
        QCoreApplication::processEvents();
        passes += handled > before ? 1 : 0;
    }
    EXPECT_EQ(handled, kWorkers) << "texts handled in 10 s of event loop passes";
    EXPECT_EQ(passes, 1) << "event loop passes it took to handle " << kWorkers << " waiting senders";
}

// A knock that queued behind downloads is handled first in its batch; the downloads keep their order.
TEST(Notify, AnUrgentTextGoesAheadOfItsBatch) {
    std::vector<std::string> handled;
    GuiNotifyReceiver receiver(
        [&](unsigned, const char* text) {
            handled.emplace_back(text);
            return 0L;
        },
        nullptr, [](unsigned, const char* text) { return IsUserNotice(text); });
    const std::vector<std::string> texts = {"FILE 1 -> 127.0.0.2 0 /a", "FILE 1 -> 127.0.0.3 0 /b",
                                            "user 127.0.0.9 ann:pw", "FILE 1 -> 127.0.0.4 0 /c",
                                            "USERS are not a knock"};
    std::vector<std::thread> workers;
    const JoinSenders join{receiver, workers};
    for (const std::string& text : texts) {
        const std::size_t before = receiver.PendingCount();
        workers.emplace_back([&receiver, &text] { receiver.Deliver(kMsg, text.c_str()); });
        // One at a time, so that the queue holds them in this order.
        ASSERT_TRUE(PollUntil([&] { return receiver.PendingCount() == before + 1; }));
    }
    ASSERT_TRUE(PollUntil([&] {
        QCoreApplication::processEvents();
        return handled.size() == texts.size();
    }));
    EXPECT_EQ(handled, (std::vector<std::string>{texts[2], texts[0], texts[1], texts[3], texts[4]}));
}

INSTANTIATE_TEST_SUITE_P(Notify, ConcurrentSendersTest, testing::Values(1, 4, 16),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Senders";
                         });

// Warnings written while it exists, from any thread; the previous message handler comes back after.
class WarningLog {
public:
    WarningLog() { s_previous = qInstallMessageHandler(&Keep); }
    ~WarningLog() { qInstallMessageHandler(s_previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    bool Contains(const std::string& part) const {
        std::lock_guard lock(s_mutex);
        for (const std::string& line : s_lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    static void Keep(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) {
            std::lock_guard lock(s_mutex);
            s_lines.push_back(message.toStdString());
        }
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline std::vector<std::string> s_lines;
};

// A handler that throws on one text of a batch: the exception stays out of the event loop and is
// reported, its sender gets 0, and the texts after it are still handled and their senders released.
TEST(Notify, AHandlerThatThrowsLeavesNoSenderWaiting) {
    const std::vector<std::string> texts{"A", "B", "C", "D"};
    std::vector<std::string> seen;
    GuiNotifyReceiver receiver([&](unsigned, const char* text) -> long {
        seen.emplace_back(text);
        if (std::strcmp(text, "B") == 0) {
            throw std::runtime_error("cannot show text B");
        }
        return text[0];
    });
    WarningLog warnings;
    std::vector<std::atomic<long>> results(texts.size());
    std::atomic<int> returned{0};
    std::vector<std::thread> senders;
    bool queued = true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        results[i] = -1;
        senders.emplace_back([&, i] {
            results[i] = receiver.Deliver(kMsg, texts[i].c_str());
            ++returned;
        });
        // One at a time, so the batch holds the texts in this order.
        queued = queued && PollUntil([&] { return receiver.PendingCount() == i + 1; });
    }
    EXPECT_TRUE(queued) << "the senders did not all queue their texts";

    bool escaped = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (returned != int(texts.size()) && std::chrono::steady_clock::now() < deadline) {
        try {
            QCoreApplication::processEvents();
        } catch (...) {
            escaped = true;
        }
        std::this_thread::yield();
    }
    EXPECT_FALSE(escaped) << "the handler's exception reached the event loop";
    if (returned != int(texts.size())) {
        ADD_FAILURE() << "after the handler threw, " << texts.size() - returned
                      << " senders were still waiting after 10 s";
        // Nothing can release them any more: leave them blocked rather than hang the run on a join.
        for (std::thread& sender : senders) {
            sender.detach();
        }
        return;
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    EXPECT_EQ(seen, texts);
    EXPECT_EQ(results[0], 'A');
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(results[2], 'C');
    EXPECT_EQ(results[3], 'D');
    EXPECT_TRUE(warnings.Contains("cannot show text B"));
    // The window's own thread calls the handler directly, with the same outcome.
    EXPECT_EQ(receiver.Deliver(kMsg, "B"), 0);
    EXPECT_EQ(receiver.Deliver(kMsg, "C"), 'C');
}

}  // namespace

// A window with a real desk behind it, for the tests of receiving files: the offers and uploads come
// from threads of the test, as the server's workers would make them.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <QApplication>
#include <QCheckBox>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/offer_dlg.h"
#include "app/receiving_panel.h"
#include "app/share_dlg.h"
#include "offline_window.h"
#include "receiving/receiving_desk.h"
#include "test_util.h"

inline const std::uint32_t kSender = ::inet_addr("192.0.2.9");

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Runs `work` on a thread of its own and waits for it, as a server worker calls the desk.
inline void OnWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

// Lets the window's thread take what the workers queued until `done` holds; windows that closed are
// deleted, as the event loop would.
inline bool ProcessUntil(const std::function<bool()>& done) {
    return WaitUntil([&done] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return done();
    });
}

// A window with a real desk behind it, whose download folder is in a home folder of the test's own.
class ReceivingWindowTest : public testing::Test {
protected:
    ReceivingWindowTest()
        : m_dir(MakeTestDir("halvane-receiving")),
          m_home("HOME", (m_dir / "home").native()),
          m_config("XDG_CONFIG_HOME", (m_dir / "config").native()) {
        std::filesystem::create_directory(m_dir / "home");
        std::filesystem::permissions(m_dir / "home", std::filesystem::perms::owner_all);
        RemoveListFiles();
        ServerHooks hooks = m_server.Hooks();
        hooks.receiving = &m_desk;
        m_dlg = std::make_unique<CShareDlg>(nullptr, std::move(hooks));
        m_panel = m_dlg->m_receiving;
    }
    ~ReceivingWindowTest() override {
        m_dlg.reset();
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path Folder() const { return m_dir / "home/Downloads/Halvane"; }

    void SwitchOn() {
        m_panel->Switch()->click();
        ASSERT_TRUE(m_desk.IsOn());
    }

    // An offer made on a worker; its id ("" when refused).
    std::string Offer(const std::vector<OfferedFile>& files, std::uint32_t address = kSender) {
        std::string id;
        OnWorker([&] { id = m_desk.Offer(address, files); });
        return id;
    }

    // The question about `id`, once the window's thread has taken the offer.
    OfferDlg* Question(const std::string& id) {
        ProcessUntil([&] { return m_panel->OfferDialog(id) != nullptr; });
        return m_panel->OfferDialog(id);
    }

    BatchState StateOf(const std::string& id, std::uint32_t address = kSender) const {
        return m_desk.Wait(id, address).state;
    }

    // Sends every file of accepted batch `id` whole on a worker: file i holds `contents[i]`.
    void Upload(const std::string& id, const std::vector<std::string>& contents) {
        OnWorker([&] {
            const std::string secret = m_desk.Wait(id, kSender).secret;
            for (std::size_t i = 0; i < contents.size(); ++i) {
                UploadTicket ticket = m_desk.BeginUpload(id, kSender, secret, i, contents[i].size());
                ASSERT_EQ(ticket.answer, BatchAnswer::kOk) << i;
                ASSERT_TRUE(ticket.file->Write(0, contents[i])) << i;
                m_desk.FinishUpload(id, i, std::move(ticket));
            }
        });
    }

    std::filesystem::path m_dir;
    ScopedEnv m_home;
    ScopedEnv m_config;
    ReceivingDesk m_desk;  // outlives the window, as the program's does
    FakeServer m_server;
    std::unique_ptr<CShareDlg> m_dlg;
    ReceivingPanel* m_panel = nullptr;
};

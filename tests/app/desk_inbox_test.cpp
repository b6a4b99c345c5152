// The queue the server's threads hand the window's thread its work through: everything posted runs there,
// each thread's posts in their order, and nothing runs once the inbox is gone.
#include "app/desk_inbox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "test_util.h"

namespace {

TEST(DeskInbox, RunsWhatEveryThreadPostsOnItsOwnThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    DeskInbox inbox;
    const DeskInbox::Post post = inbox.Poster();
    std::map<int, std::vector<int>> seen;  // the window's thread alone touches it
    bool otherThread = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                post([&, t, i] {
                    otherThread = otherThread || QThread::currentThread() != inbox.thread();
                    seen[t].push_back(i);
                });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    ASSERT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        std::size_t ran = 0;
        for (const auto& [t, posts] : seen) {
            ran += posts.size();
        }
        return ran == kThreads * kPosts;
    }));
    EXPECT_FALSE(otherThread);
    for (const auto& [t, posts] : seen) {
        for (int i = 0; i < kPosts; ++i) {
            ASSERT_EQ(posts[static_cast<std::size_t>(i)], i) << "thread " << t;
        }
    }
}

TEST(DeskInbox, WorkPostedAfterItIsGoneIsDropped) {
    std::atomic<int> ran{0};
    DeskInbox::Post post;
    {
        DeskInbox inbox;
        post = inbox.Poster();
        post([&] { ++ran; });  // queued, never run: the inbox goes first
    }
    std::thread late([&] { post([&] { ++ran; }); });
    late.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.load(), 0);
}

}  // namespace

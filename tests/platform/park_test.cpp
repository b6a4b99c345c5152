#include "platform/park.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A worker that is stopped on its way to park finds the wake-up already there and deletes itself,
// Parker included, as soon as Park() returns: Wake() must be done with the object by then. Each round a
// thread parks on a new Parker while the test wakes it, and deletes the Parker the moment Park()
// returns; a Wake() that still notifies after unlocking races with the destruction. ThreadSanitizer
// reports that race only with ignore_noninstrumented_modules=0, since the notify itself runs in
// libstdc++; AddressSanitizer does not see into it at all.
TEST(Parker, TheWokenThreadMayDestroyItAtOnce) {
    constexpr int kRounds = 20000;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::atomic<Parker*> slot{nullptr};
    std::atomic<int> finished{0};
    std::atomic<bool> quit{false};
    std::thread parking([&] {
        for (int round = 1;; ++round) {
            Parker* parker = nullptr;
            while ((parker = slot.exchange(nullptr)) == nullptr) {
                if (quit.load()) {
                    return;
                }
                std::this_thread::yield();
            }
            parker->Park();
            delete parker;
            finished.store(round);
        }
    });
    // Yields rather than sleeps: a round is a few microseconds and the loop is bounded by `end`.
    const auto finishedWithin = [&](int round, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (finished.load() != round) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    };
    int round = 0;
    while (round < kRounds && std::chrono::steady_clock::now() < end) {
        ++round;
        auto* parker = new Parker;
        slot.store(parker);
        // Every other round the thread is given a moment to fall asleep first; otherwise it finds the
        // wake-up pending, the case of the stopped worker.
        if (round % 2 == 0) {
            std::this_thread::yield();
        }
        parker->Wake();
        if (!finishedWithin(round, std::chrono::seconds(10))) {
            ADD_FAILURE() << "the wake-up of round " << round << " was lost";
            parker->Wake();  // still parked, so still alive: let the thread end
            ASSERT_TRUE(finishedWithin(round, std::chrono::seconds(10))) << "a second wake-up was lost too";
            break;
        }
    }
    quit.store(true);
    parking.join();
    // What the test finds is a lost wake-up (a failure above, the round it happened in) or, under
    // ThreadSanitizer, a Wake() that touched the Parker after the woken thread destroyed it. The rounds
    // are bounded by their count and by 5 s; how many ran is recorded, not asserted, since a slow
    // machine runs fewer of them without anything being wrong.
    RecordProperty("rounds", round);
}
}  // namespace

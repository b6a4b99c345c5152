/*
 * Runs a real CThreadPool with real threads and checks how workers are made, parked, reused and
 * ended as its limits change. A test takes a worker with GetWorker and hands it a job with
 * AssignJob; a job that waits at a gate keeps its worker busy until the test opens it, which makes
 * the worker counts predictable. Jobs report back through the fixture's atomic counters. Parking
 * and thread ends happen on other threads, so tests wait for those states with WaitUntil before
 * they compare counts.
 */
#include "server/pool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/runtime.h"
#include "test_util.h"

namespace {

// A gate that jobs wait at until the test opens it.
class Gate {
public:
    void Wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate lets a job that arrives after Open pass at once, and sends a spurious
        // wake-up back to waiting. The gate does not close again.
        m_cv.wait(lock, [&] { return m_open; });
    }
    void Open() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        // Several jobs may wait at one gate, so waking a single waiter would leave the others
        // blocked.
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = false;
};

// Counts runs, records the running thread, and optionally waits at a gate.
class TestJob : public CJob {
public:
    // The job keeps references to the counters and a plain pointer to the gate, so these must
    // outlive the job's run. A null gate means the job runs straight through.
    TestJob(std::atomic<int>& runs, std::atomic<int>& destroyed, Gate* gate = nullptr)
        : m_runs(runs), m_destroyed(destroyed), m_gate(gate) {}
    // Counted after Run has returned, so a test that sees m_destroyed reach its number can read
    // m_runs without a further wait.
    ~TestJob() override { ++m_destroyed; }
    int Run() override {
        if (m_gate)
            m_gate->Wait();
        ++m_runs;
        return 0;
    }

private:
    std::atomic<int>& m_runs;
    std::atomic<int>& m_destroyed;
    Gate* m_gate;
};

// Each test gets a fresh pool with its first worker already parked, so counts start at one thread
// and one idle worker.
class PoolTest : public testing::Test {
protected:
    // The pool's first worker parks itself soon after it starts; tests that count workers wait for it.
    void SetUp() override {
        ASSERT_TRUE(WaitUntil([&] { return m_pool->GetIdleCount() == 1; }));
    }
    void TearDown() override {
        // The pool must go before the wait: parked workers count as running threads and would
        // otherwise keep WaitForThreads from succeeding. The wait also keeps the counters alive
        // until the last job has used them.
        delete m_pool;
        EXPECT_TRUE(Runtime().WaitForThreads(std::chrono::seconds(10)));
    }
    CThreadPool* m_pool = new CThreadPool;
    std::atomic<int> m_runs{0};
    std::atomic<int> m_destroyed{0};
};

// The defaults are one worker, at most 5 threads and at most 2 kept idle. With two workers made,
// both fit the idle limit, so both park after their jobs.
TEST_F(PoolTest, NewPoolHasOneWorkerThatParksAndIsReused) {
    EXPECT_EQ(m_pool->GetThreadCount(), 1);
    EXPECT_EQ(m_pool->GetMaxThreads(), 5);
    EXPECT_EQ(m_pool->GetMaxIdle(), 2);
    CPoolWorker* first = m_pool->GetWorker();
    ASSERT_NE(first, nullptr);
    Gate gate;
    first->AssignJob(new TestJob(m_runs, m_destroyed, &gate));
    // While the first is busy, a second connection gets a new worker.
    CPoolWorker* second = m_pool->GetWorker();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(m_pool->GetThreadCount(), 2);
    second->AssignJob(new TestJob(m_runs, m_destroyed));
    gate.Open();
    ASSERT_TRUE(WaitUntil([&] { return m_destroyed == 2 && m_pool->GetIdleCount() == 2; }));
    EXPECT_EQ(m_runs, 2);
}

// Worker a parks first and b second, so the stack hands back b and then a, without making a third
// thread.
TEST_F(PoolTest, IdleStackHandsOutTheLastParkedFirst) {
    m_pool->SetMaxThreads(3);
    m_pool->SetMaxIdle(3);
    CPoolWorker* a = m_pool->GetWorker();
    CPoolWorker* b = m_pool->GetWorker();
    Gate gateA, gateB;
    a->AssignJob(new TestJob(m_runs, m_destroyed, &gateA));
    b->AssignJob(new TestJob(m_runs, m_destroyed, &gateB));
    gateA.Open();
    // Waiting here fixes the parking order; opening both gates together would let either worker
    // park first.
    ASSERT_TRUE(WaitUntil([&] { return m_pool->GetIdleCount() == 1; }));
    gateB.Open();
    ASSERT_TRUE(WaitUntil([&] { return m_pool->GetIdleCount() == 2; }));
    EXPECT_EQ(m_pool->GetWorker(), b);
    EXPECT_EQ(m_pool->GetWorker(), a);
    EXPECT_EQ(m_pool->GetThreadCount(), 2);
    // These jobs may still be running when the test body returns. They have no gate and touch just
    // the fixture's counters, which TearDown keeps alive until the threads end.
    a->AssignJob(new TestJob(m_runs, m_destroyed));
    b->AssignJob(new TestJob(m_runs, m_destroyed));
}

TEST_F(PoolTest, LimitOfBusyWorkersGivesNullUntilOneFinishes) {
    m_pool->SetMaxThreads(100);
    m_pool->SetMaxIdle(100);
    Gate gate;
    std::vector<CPoolWorker*> busy;
    // The hundredth job has a gate of its own, so the test can free exactly that worker while 99
    // stay busy.
    Gate last;
    for (int i = 0; i < 100; ++i) {
        CPoolWorker* w = m_pool->GetWorker();
        ASSERT_NE(w, nullptr) << i;
        busy.push_back(w);
        w->AssignJob(new TestJob(m_runs, m_destroyed, i == 99 ? &last : &gate));
    }
    EXPECT_EQ(m_pool->GetWorker(), nullptr);
    EXPECT_EQ(m_pool->GetThreadCount(), 100);
    last.Open();
    ASSERT_TRUE(WaitUntil([&] { return m_pool->GetIdleCount() == 1; }));
    // The one parked worker is reused, although the pool stands at its limit of 100 threads.
    EXPECT_EQ(m_pool->GetWorker(), busy.back());
    busy.back()->AssignJob(new TestJob(m_runs, m_destroyed));
    gate.Open();
    // The 100 gated jobs and the extra one make 101. Waiting for them also keeps the local gates
    // alive while jobs use them.
    ASSERT_TRUE(WaitUntil([&] { return m_destroyed == 101; }));
}

TEST_F(PoolTest, LimitsAreCheckedAndFollowEachOther) {
    m_pool->SetMaxIdle(100);  // above the thread limit of 5: ignored
    EXPECT_EQ(m_pool->GetMaxIdle(), 2);
    m_pool->SetMaxIdle(0);
    EXPECT_EQ(m_pool->GetMaxIdle(), 2);
    // The order matters: an idle limit of 100 is accepted only once the thread limit has been
    // raised to 100. Lowering the thread limit to 3 then pulls the idle limit from 100 down to 3.
    m_pool->SetMaxThreads(100);
    m_pool->SetMaxIdle(100);
    m_pool->SetMaxThreads(3);
    EXPECT_EQ(m_pool->GetMaxIdle(), 3);
}

TEST_F(PoolTest, LoweringTheKeepLimitEndsWorkersAfterTheirJobsDownToIt) {
    m_pool->SetMaxThreads(10);
    m_pool->SetMaxIdle(10);
    Gate gate;
    std::vector<CPoolWorker*> workers;
    for (int i = 0; i < 6; ++i) {
        workers.push_back(m_pool->GetWorker());
        workers.back()->AssignJob(new TestJob(m_runs, m_destroyed, &gate));
    }
    EXPECT_EQ(m_pool->GetThreadCount(), 6);
    m_pool->SetMaxIdle(2);  // busy workers are left alone
    EXPECT_EQ(m_pool->GetThreadCount(), 6);
    gate.Open();
    // All six finish at about the same time; exactly two stay, however their decisions interleave.
    ASSERT_TRUE(WaitUntil([&] { return m_destroyed == 6 && m_pool->GetIdleCount() == 2; }));
    EXPECT_EQ(m_pool->GetThreadCount(), 2);
    // Polled instead of read once, since a thread may end a little after its worker has left the
    // pool's count.
    ASSERT_TRUE(WaitUntil([] { return Runtime().RunningThreads() == 2; }));
}

TEST_F(PoolTest, LoweringTheThreadLimitStopsIdleWorkers) {
    m_pool->SetMaxThreads(10);
    m_pool->SetMaxIdle(10);
    Gate gate;
    for (int i = 0; i < 5; ++i)
        m_pool->GetWorker()->AssignJob(new TestJob(m_runs, m_destroyed, &gate));
    gate.Open();
    ASSERT_TRUE(WaitUntil([&] { return m_pool->GetIdleCount() == 5; }));
    // Five workers are idle and two may stay. The counts are checked without a wait, so the call
    // itself must take the other three out of the pool.
    m_pool->SetMaxThreads(2);
    EXPECT_EQ(m_pool->GetThreadCount(), 2);
    EXPECT_EQ(m_pool->GetIdleCount(), 2);
    ASSERT_TRUE(WaitUntil([] { return Runtime().RunningThreads() == 2; }));
}

TEST_F(PoolTest, DestroyingThePoolLetsRunningJobsFinish) {
    Gate gate;
    m_pool->GetWorker()->AssignJob(new TestJob(m_runs, m_destroyed, &gate));
    m_pool->GetWorker()->AssignJob(new TestJob(m_runs, m_destroyed, &gate));
    delete m_pool;  // returns without waiting for the gated jobs
    // TearDown deletes m_pool again, which does nothing for a null pointer.
    m_pool = nullptr;
    EXPECT_EQ(m_runs, 0);
    gate.Open();
    EXPECT_TRUE(Runtime().WaitForThreads(std::chrono::seconds(10)));
    EXPECT_EQ(m_runs, 2);
    EXPECT_EQ(m_destroyed, 2);
}

TEST_F(PoolTest, NoWakeUpIsLostUnderChurn) {
    m_pool->SetMaxThreads(4);
    m_pool->SetMaxIdle(4);
    // Jobs handed out as fast as workers park: a lost wake-up leaves a job unrun and the count short.
    const int kJobs = 20000;
    for (int i = 0; i < kJobs;) {
        // Null means that all four workers are taken. The loop counter moves only when a job was
        // handed over, so exactly kJobs jobs are assigned however often the loop has to yield.
        if (CPoolWorker* w = m_pool->GetWorker()) {
            w->AssignJob(new TestJob(m_runs, m_destroyed));
            ++i;
        } else {
            std::this_thread::yield();
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return m_destroyed == kJobs; }));
    EXPECT_EQ(m_runs, kJobs);
}

// Workers are bulk work for the scheduler, so a woken one does not preempt the window's thread; the
// thread that made the pool stays as it was.
TEST_F(PoolTest, JobsRunAsBatchWorkAndTheCallerKeepsItsPolicy) {
    class PolicyJob : public CJob {
    public:
        explicit PolicyJob(std::atomic<int>& policy) : m_policy(policy) {}
        int Run() override {
            // Zero asks for the calling thread's policy, here the worker's.
            m_policy = ::sched_getscheduler(0);
            return 0;
        }

    private:
        std::atomic<int>& m_policy;
    };
    // Marks that the job has not run yet. It cannot be mistaken for a result, since
    // sched_getscheduler returns -1 on failure and a non-negative policy otherwise.
    std::atomic<int> policy{-2};
    CPoolWorker* worker = m_pool->GetWorker();
    ASSERT_NE(worker, nullptr);
    worker->AssignJob(new PolicyJob(policy));
    ASSERT_TRUE(WaitUntil([&] { return policy != -2; }));
    EXPECT_EQ(policy, SCHED_BATCH);
    EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

}  // namespace

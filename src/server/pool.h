// The pool of worker threads that run the server's jobs.
//
// The accept thread is the pool's only client: it constructs it, sets the limits, asks for a worker
// per connection (GetWorker) and hands it the job at once (AssignJob), and destroys the pool when it
// stops accepting. Workers park on an idle stack between jobs; the last one parked is handed out first.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "platform/park.h"
#include "server/job.h"

class CThreadPool;

class CPoolWorker {
public:
    // Starts the worker's thread at once. A worker made for a caller (bHandedOut) waits for the job
    // that the caller assigns; any other parks itself on the pool's idle stack.
    CPoolWorker(CThreadPool* pPool, bool bHandedOut);
    virtual ~CPoolWorker() = default;

    // Whether the thread could be started; a worker that has none must be deleted by its creator.
    bool IsStarted() const { return m_bStarted; }
    // Hands over a job; the worker owns it from here on and runs it on its thread.
    void AssignJob(CJob* pJob);
    // Requests the end and wakes the thread if it is parked. Any thread.
    void Stop();
    // Clears the pool pointer; called by the pool's destructor under g_poolLock.
    void DetachPool() { m_pPool = nullptr; }

private:
    static int WorkerThreadProc(CPoolWorker* pWorker);
    // The park-or-end decision after each job; returns false when the worker is to end.
    bool ParkOrEnd();

    std::atomic<int> m_nState{0};  // 0: thread starting, 1: running, -1: stop requested (final)
    CThreadPool* m_pPool;          // guarded by g_poolLock; null once the pool is gone
    std::atomic<CJob*> m_pJob{nullptr};
    bool m_bStarted = false;
    bool m_bHandedOut;
    Parker m_parker;
};

struct WORKER_NODE {
    CPoolWorker* pWorker;
    WORKER_NODE* pNext;
};

class CThreadPool {
public:
    // Starts with the limits 5 and 2 and one worker, which parks itself.
    CThreadPool();
    // Stops every worker and returns without waiting: parked workers end at once, busy ones after
    // their job. No worker touches the pool after this returns.
    virtual ~CThreadPool();
    CThreadPool(const CThreadPool&) = delete;
    CThreadPool& operator=(const CThreadPool&) = delete;

    // An idle worker (the one parked last), else a new one while fewer than the thread limit exist,
    // else null. The caller must assign a job to the worker at once.
    CPoolWorker* GetWorker();
    // Sets the thread limit (the keep limit follows it down) and stops idle workers above it.
    void SetMaxThreads(int n);
    // Sets the keep limit when 1 <= n <= the thread limit, and stops idle workers above it.
    void SetMaxIdle(int n);

    // Waits until a worker is on the idle stack, at most until `deadline`; returns whether one is.
    // For the caller of GetWorker, when workers that have ended their connections still run.
    bool WaitForIdle(std::chrono::steady_clock::time_point deadline);

    int GetThreadCount() const;
    int GetMaxIdle() const { return m_nMaxIdle; }
    int GetMaxThreads() const { return m_nMaxThreads; }
    int GetIdleCount() const;

private:
    friend class CPoolWorker;
    void PushIdle(CPoolWorker* pWorker);
    void AddWorker(CPoolWorker* pWorker);
    // Unlinks a worker that is ending from the list of all workers; the worker destroys itself.
    void RemoveWorker(CPoolWorker* pWorker);
    // Stops idle workers, the last parked first, while more than `limit` workers are counted.
    void TrimIdle(int limit);

    std::atomic<int> m_nMaxThreads{5};
    std::atomic<int> m_nMaxIdle{2};
    // Workers created and not yet ending: a worker that is told to end, or decides to, stops
    // counting at once, so that two decisions at the same time never take the pool below its limit.
    int m_nThreadCount = 0;
    WORKER_NODE* m_pIdleList = nullptr;
    WORKER_NODE* m_pAllList = nullptr;
    std::condition_variable_any m_idlePushed;  // with g_poolLock
};

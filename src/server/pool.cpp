#include "server/pool.h"

#include <cassert>
#include <mutex>

#include "platform/thread.h"
#include "server/locks.h"
#include "server/runtime.h"

// ---- CPoolWorker ----

CPoolWorker::CPoolWorker(CThreadPool* pPool, bool bHandedOut) : m_pPool(pPool), m_bHandedOut(bHandedOut) {
    Runtime().ThreadStarting();
    m_bStarted = StartDetachedThread([this] { WorkerThreadProc(this); });
    if (!m_bStarted) {
        Runtime().ThreadEnded();
    }
}

void CPoolWorker::AssignJob(CJob* pJob) {
    m_pJob.store(pJob, std::memory_order_release);
    m_parker.Wake();
}

void CPoolWorker::Stop() {
    m_nState.store(-1);
    m_parker.Wake();
}

int CPoolWorker::WorkerThreadProc(CPoolWorker* pWorker) {
    // A worker streams a file and, every 64 KiB, wakes the window's thread and is woken by it. Woken as
    // an ordinary thread it would preempt the window's thread at once, which then leaves the other
    // waiting workers unreleased until it runs again: with 50 downloads that cost an eighth of the
    // throughput, with 50 clients of small files a fifth of the requests. As batch work it waits for its
    // turn, and the desktop's interactive threads keep theirs.
    SetBatchScheduling();
    // Running, unless a Stop() came first (the pool's destructor stops workers whose threads have not
    // got here yet): the stop must stay.
    int nStarting = 0;
    pWorker->m_nState.compare_exchange_strong(nStarting, 1);
    if (pWorker->m_bHandedOut) {
        // The caller of GetWorker assigns the job right after; this worker is on no idle stack.
        pWorker->m_parker.Park();
    }
    for (;;) {
        // A job handed over runs even when a stop came meanwhile: it owns a connection to answer.
        if (CJob* pJob = pWorker->m_pJob.exchange(nullptr, std::memory_order_acquire)) {
            pJob->Run();
            if (pJob->IsAutoDelete()) {
                delete pJob;
            }
        }
        if (pWorker->m_nState.load() == -1 || !pWorker->ParkOrEnd()) {
            break;
        }
        pWorker->m_parker.Park();
    }
    {
        std::lock_guard<std::recursive_mutex> lock(g_poolLock);
        if (pWorker->m_pPool != nullptr) {
            pWorker->m_pPool->RemoveWorker(pWorker);
        }
    }
    delete pWorker;
    Runtime().ThreadEnded();
    return 0;
}

bool CPoolWorker::ParkOrEnd() {
    std::lock_guard<std::mutex> decision(g_workerLock);
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    if (m_pPool == nullptr || m_nState.load() == -1) {
        return false;
    }
    if (m_pPool->m_nThreadCount > m_pPool->GetMaxIdle()) {
        --m_pPool->m_nThreadCount;
        Stop();
        return false;
    }
    m_pPool->PushIdle(this);
    return true;
}

// ---- CThreadPool ----

CThreadPool::CThreadPool() {
    auto* pWorker = new CPoolWorker(this, false);
    if (!pWorker->IsStarted()) {
        delete pWorker;
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    AddWorker(pWorker);
    m_nThreadCount = 1;
}

CThreadPool::~CThreadPool() {
    m_nMaxThreads = 0;
    m_nMaxIdle = 0;
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    while (WORKER_NODE* pNode = m_pAllList) {
        m_pAllList = pNode->pNext;
        pNode->pWorker->DetachPool();
        pNode->pWorker->Stop();
        delete pNode;
    }
    while (WORKER_NODE* pNode = m_pIdleList) {
        m_pIdleList = pNode->pNext;
        delete pNode;
    }
    m_nThreadCount = 0;
}

CPoolWorker* CThreadPool::GetWorker() {
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    if (WORKER_NODE* pNode = m_pIdleList) {
        m_pIdleList = pNode->pNext;
        CPoolWorker* pWorker = pNode->pWorker;
        delete pNode;
        return pWorker;
    }
    if (m_nThreadCount >= m_nMaxThreads) {
        return nullptr;
    }
    auto* pWorker = new CPoolWorker(this, true);
    if (!pWorker->IsStarted()) {
        delete pWorker;
        return nullptr;
    }
    AddWorker(pWorker);
    ++m_nThreadCount;
    return pWorker;
}

void CThreadPool::SetMaxThreads(int n) {
    m_nMaxThreads = n;
    if (m_nMaxIdle > n) {
        m_nMaxIdle = n;
    }
    TrimIdle(n);
}

void CThreadPool::SetMaxIdle(int n) {
    if (n < 1 || n > m_nMaxThreads) {
        return;
    }
    m_nMaxIdle = n;
    TrimIdle(n);
}

void CThreadPool::TrimIdle(int limit) {
    for (;;) {
        std::lock_guard<std::recursive_mutex> lock(g_poolLock);
        WORKER_NODE* pNode = m_pIdleList;
        if (m_nThreadCount <= limit || pNode == nullptr) {
            return;
        }
        m_pIdleList = pNode->pNext;
        --m_nThreadCount;
        pNode->pWorker->Stop();
        delete pNode;
    }
}

int CThreadPool::GetThreadCount() const {
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    return m_nThreadCount;
}

int CThreadPool::GetIdleCount() const {
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    int n = 0;
    for (const WORKER_NODE* pNode = m_pIdleList; pNode != nullptr; pNode = pNode->pNext) {
        ++n;
    }
    return n;
}

void CThreadPool::PushIdle(CPoolWorker* pWorker) {
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    m_pIdleList = new WORKER_NODE{pWorker, m_pIdleList};
    m_idlePushed.notify_all();
}

bool CThreadPool::WaitForIdle(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::recursive_mutex> lock(g_poolLock);
    return m_idlePushed.wait_until(lock, deadline, [this] { return m_pIdleList != nullptr; });
}

void CThreadPool::AddWorker(CPoolWorker* pWorker) {
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    m_pAllList = new WORKER_NODE{pWorker, m_pAllList};
}

void CThreadPool::RemoveWorker(CPoolWorker* pWorker) {
    std::lock_guard<std::recursive_mutex> lock(g_poolLock);
    for (WORKER_NODE** ppNode = &m_pAllList; *ppNode != nullptr; ppNode = &(*ppNode)->pNext) {
        if ((*ppNode)->pWorker == pWorker) {
            WORKER_NODE* pNode = *ppNode;
            *ppNode = pNode->pNext;
            delete pNode;
            return;
        }
    }
    assert(false && "a worker removes itself once");
}

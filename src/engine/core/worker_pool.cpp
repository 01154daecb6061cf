/*
 * Runs queued jobs on a fixed set of threads, where one condition variable, signalled by Run and
 * at the end of each job, wakes both idle workers and WaitUntilIdle.
 */
#include "engine/core/worker_pool.h"

#include "engine/core/log.h"

namespace lochos {

WorkerPool::WorkerPool(unsigned threadCount) {
    for (unsigned i = 0; i < threadCount; ++i)
        _threads.emplace_back([this](const std::stop_token &shutdown) { Work(shutdown); });
}

WorkerPool::~WorkerPool() {
    for (std::jthread &thread : _threads)
        thread.request_stop();
    _threads.clear();
}

std::stop_source WorkerPool::Run(Job job) {
    std::stop_source cancel;
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back({std::move(job), cancel});
        ++_unfinished;
    }
    _changed.notify_all();
    return cancel;
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void WorkerPool::Work(const std::stop_token &shutdown) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still answers true while jobs are queued, so the workers empty
    // the queue before they end, giving each job a token already cancelled.
    while (_changed.wait(lock, shutdown, [this] { return !_waiting.empty(); })) {
        {
            // The task dies at the end of this scope, before the mutex is taken again, so what it
            // holds is destroyed without the lock.
            Task task = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            const std::stop_callback cancelOnShutdown(shutdown,
                                                      [&task] { task.cancel.request_stop(); });
            Guarded("in a worker job", [&task] { task.job(task.cancel.get_token()); });
        }
        lock.lock();
        --_unfinished;
        _changed.notify_all();
    }
}

} // namespace lochos

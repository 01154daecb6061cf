#pragma once

#include "engine/core/app_static.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace lochos {

/// Threads for work that would stall a frame. A job must not touch any Object or Ref.
class WorkerPool : public AppPart<WorkerPool> {
public:
    using Job = std::function<void(std::stop_token)>;

    explicit WorkerPool(unsigned threadCount);
    /// Cancels every job and waits for those that are running.
    ~WorkerPool();

    /// Queues a job and returns the means to cancel it. A job runs even when it was cancelled
    /// while waiting, so that it can tidy up; it should look at its token early and often.
    std::stop_source Run(Job job);
    /// Returns when no job is waiting or running.
    void WaitUntilIdle();

private:
    struct Task {
        Job job;
        std::stop_source cancel;
    };

    void Work(const std::stop_token &shutdown);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Task> _waiting;
    int _unfinished = 0;
    std::vector<std::jthread> _threads;
};

} // namespace lochos

/*
 * Chains queued jobs through one pool task at a time: Push starts a task when the line is idle,
 * and that task takes jobs until none is left.
 */
#include "services/local/disk_queue.h"

#include "engine/core/worker_pool.h"

#include <deque>
#include <mutex>

namespace lochos {

struct DiskQueue::Line {
    /// The next job; when there is none, the line counts as idle again.
    std::function<void()> Take() {
        const std::scoped_lock lock(mutex);
        // Changed under the lock that guards the jobs, so a job pushed at this moment is either
        // taken or starts a new task.
        working = !jobs.empty();
        if (!working)
            return {};
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool working = false;
};

DiskQueue::DiskQueue() : _line(std::make_shared<Line>()) {}

void DiskQueue::Push(std::function<void()> job) {
    const std::scoped_lock lock(_line->mutex);
    _line->jobs.push_back(std::move(job));
    if (std::exchange(_line->working, true))
        return;
    // The task shares the line, which therefore outlives the queue.
    WorkerPool::Get().Run([line = _line](const std::stop_token &) {
        while (const std::function<void()> next = line->Take())
            next();
    });
}

} // namespace lochos

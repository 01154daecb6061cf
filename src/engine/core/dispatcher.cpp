/*
 * Collects actions under a lock and runs them in batches on the calling thread.
 */
#include "engine/core/dispatcher.h"

#include "engine/core/log.h"

namespace lochos {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(action));
}

void MainThreadDispatcher::RunQueued() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out so that the actions run unlocked and may call Enqueue themselves.
        actions.swap(_queue);
    }
    for (const auto &action : actions)
        Guarded("in an action queued for the main thread", action);
}

} // namespace lochos

#pragma once

#include "engine/core/app_static.h"

#include <functional>
#include <mutex>
#include <vector>

namespace lochos {

/// Actions handed to the main thread, which runs them in order at the start of its next frame.
class MainThreadDispatcher : public AppPart<MainThreadDispatcher> {
public:
    /// Any thread may call this.
    void Enqueue(std::function<void()> action);
    /// Runs what is queued. What those actions queue waits for the next call.
    void RunQueued();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace lochos

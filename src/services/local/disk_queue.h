#pragma once

#include "engine/core/dispatcher.h"

#include <functional>
#include <memory>
#include <utility>

namespace lochos {

/// Runs file work off the main thread, one piece at a time and in order, so that a slow disk never
/// holds up a frame. What is queued when the App ends is still done, but no longer answered.
class DiskQueue {
public:
    DiskQueue();

    /// `work` must not throw. `answer` gets its result later, on the main thread.
    template <class Work, class Answer> void Run(Work work, Answer answer) {
        Push([work = std::move(work), answer = std::move(answer)]() mutable {
            MainThreadDispatcher::Get().Enqueue(
                [result = work(), answer = std::move(answer)] { answer(result); });
        });
    }

private:
    struct Line;

    void Push(std::function<void()> job);

    std::shared_ptr<Line> _line;
};

} // namespace lochos

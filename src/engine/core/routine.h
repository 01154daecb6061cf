#pragma once

#include "engine/core/object.h"
#include "engine/core/pool.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace lochos {

/// What a routine waits for. Made by the four functions below, for `co_await`.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// Until the next frame's per-frame callbacks have run. Frames go on while the game is paused.
inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// Until this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// For so much game time, and at least until the next frame.
inline Wait WaitSeconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
/// For so much real time, and at least until the next frame.
inline Wait WaitRealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }

/// A step routine: a function that returns Routine and waits with `co_await`, for a Wait or for
/// another Routine. It does nothing until a component starts it or another routine awaits it.
///
/// A routine outlives the call that made it, so it takes its parameters by value (a Ref for
/// anything that may die) and is never a lambda with captures. Give a temporary a name before
/// passing it inside a `co_await` expression: g++ 12 frees some of them twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        // Routines are started every frame of a fight, so their frames come from the pool.
        static void *operator new(std::size_t size) { return pool::Allocate(size); }
        static void operator delete(void *frame, std::size_t size) noexcept {
            pool::Free(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        auto await_transform(Routine &&routine) {
            struct Awaiter : std::suspend_always {
                promise_type *outer;
                void await_resume() const {
                    const Routine finished(std::exchange(outer->inner, nullptr));
                    if (const std::exception_ptr error = finished._handle.promise().failure)
                        std::rethrow_exception(error);
                }
            };
            inner = std::exchange(routine._handle, nullptr);
            return Awaiter{{}, this};
        }

        promise_type() = default;
        ~promise_type() {
            if (inner)
                inner.destroy();
        }

        Wait wait;
        /// The routine that this one awaits, which it owns.
        Handle inner;
        std::exception_ptr failure;
    };

    Routine(Routine &&other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine &operator=(Routine &&) = delete;
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class RunningRoutine;

/// Names a started routine. It may be kept after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const;
    /// Ends the routine. One that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> _routine;
};

} // namespace lochos

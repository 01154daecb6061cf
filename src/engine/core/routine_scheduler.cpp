/*
 * Runs started coroutines from one wait to the next. Start lists a routine and runs it at once to
 * its first wait; later ResumeDue picks up those whose frame or time has come, and
 * ResumeAtEndOfFrame those that wait for the drawn frame. Routines that have ended, or whose host
 * has died, stay in the list, inert, until the end-of-frame pass frees them.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace lochos {

/// A started routine with the chain of routines that it awaits.
class RunningRoutine : public Object, public Pooled {
public:
    RunningRoutine(const Object &host, Routine routine)
        : _host(host.Id()), _routine(std::move(routine)) {}

    bool IsRunning() const { return Exists() && _host.IsAlive(); }
    void Stop() { Retire(); }

    bool AwaitsEndOfFrame() const { return _kind == Wait::Kind::EndOfFrame; }
    bool IsDue() const {
        const double now = _kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now();
        return !AwaitsEndOfFrame() && Time::FrameCount() > _waitingSince && now >= _due;
    }

    // A loop steps from one routine of the chain to the next, so that the stack stays flat.
    void Resume() {
        while (IsRunning()) {
            // The walk ends at the deepest unfinished routine. A finished inner one is not
            // entered: its outer routine is resumed, and await_resume there frees it and rethrows
            // its failure.
            Routine::Handle current = _routine._handle;
            while (current.promise().inner && !current.promise().inner.done())
                current = current.promise().inner;
            current.resume();

            if (_routine._handle.done())
                return Finish();
            // Neither done nor awaiting a routine, it has stopped at a Wait. Otherwise the loop
            // goes round at once, inward or outward, and no frame is lost.
            if (!current.done() && !current.promise().inner)
                return Await(current.promise().wait);
        }
    }

private:
    void Await(Wait wait) {
        _kind = wait.kind;
        _waitingSince = Time::FrameCount();
        _due = (_kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds;
    }

    void Finish() {
        Stop();
        if (const std::exception_ptr failure = _routine._handle.promise().failure)
            Guarded("in a step routine", [&] { std::rethrow_exception(failure); });
    }

    ObjectId _host;
    Routine _routine;
    Wait::Kind _kind = Wait::Kind::Frame;
    std::uint64_t _waitingSince = 0;
    double _due = 0;
};

bool RoutineHandle::IsRunning() const { return _routine && _routine->IsRunning(); }

void RoutineHandle::Stop() {
    if (_routine)
        _routine->Stop();
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(const Object &host, Routine routine) {
    RunningRoutine *running =
        _routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine))).get();
    const RoutineHandle handle(running);
    running->Resume();
    return handle;
}

void RoutineScheduler::ResumeDue() {
    // Resuming may start routines and so grow the vector: an index survives that, and the fixed
    // count leaves the newcomers, already run to their first wait, for a later pass.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        if (_routines[i]->IsDue())
            _routines[i]->Resume();
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        if (_routines[i]->AwaitsEndOfFrame())
            _routines[i]->Resume();

    // Only here is no routine on the stack, so only here are they freed.
    std::erase_if(_routines, [](const auto &routine) { return !routine->IsRunning(); });
}

} // namespace lochos

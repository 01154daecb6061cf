#pragma once

#include "engine/core/app_static.h"
#include "engine/core/routine.h"

#include <memory>
#include <vector>

namespace lochos {

/// Owns the started routines and resumes them, in the order they were started.
class RoutineScheduler : public AppPart<RoutineScheduler> {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    /// Runs the routine up to its first wait. It lasts no longer than `host`.
    RoutineHandle Start(const Object &host, Routine routine);

    /// Resumes those that waited for this frame or for a time that has come.
    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace lochos

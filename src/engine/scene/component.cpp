/*
 * Moves a component through its life by a few flags: it wakes at most once, turns live and back,
 * and dies once. RefreshLive works out the live state from the flags and the node, so code that
 * changes one of them calls it afterwards.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/scene/scene.h"

#include <fmt/core.h>

namespace lochos {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLive();
}

void Component::Destroy() { Scene::Get()._doomedComponents.emplace_back(this); }

void Component::DestroyImmediate() {
    if (_dying)
        return;
    EndLife();
    Retire();
    // The node's list still holds the component, so a loop over it stays valid; the scene is told
    // to see to it later.
    Scene::Get()._nodesWithDeadComponents.emplace_back(_node);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_dying || !_node->IsActiveInHierarchy())
        return {};
    if (!_routineHost)
        _routineHost = std::make_unique<Object>();
    return RoutineScheduler::Get().Start(*_routineHost, std::move(routine));
}

void Component::StopAllRoutines() { _routineHost.reset(); }

void Component::Call(void (Component::*callback)(), const char *name) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::CurrentException(
            fmt::format("in {}::{} of {}", TypeName(typeid(*this)), name, _node->Path()));
    }
}

void Component::Wake() {
    if (_awake || _dying || !_node->IsActiveInHierarchy())
        return;
    _awake = true;
    Call(&Component::OnAwake, "OnAwake");
}

void Component::RefreshLive() {
    const bool live = _awake && _enabled && !_dying && _node->IsActiveInHierarchy();
    if (live == _live)
        return;
    // Stored before the callback, so that a callback which calls SetEnabled compares with the new
    // state.
    _live = live;
    if (live) {
        Scene::Get().Enlist(*this);
        Call(&Component::OnEnable, "OnEnable");
    } else {
        Scene::Get().Delist(*this);
        Call(&Component::OnDisable, "OnDisable");
    }
}

void Component::EndLife() {
    // Set first, so that RefreshLive finds the component no longer live and OnDisable comes before
    // OnDestroy.
    if (std::exchange(_dying, true))
        return;
    StopAllRoutines();
    RefreshLive();
    if (_awake)
        Call(&Component::OnDestroy, "OnDestroy");
}

} // namespace lochos

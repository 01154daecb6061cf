#pragma once

#include "engine/core/object.h"
#include "engine/core/pool.h"
#include "engine/core/routine.h"

#include <array>
#include <cstdint>
#include <memory>

namespace lochos {

class Node;

/// One behaviour or piece of data on a node, made by `Node::Add`. Its constructor cannot reach the
/// node yet. The callbacks come in this order:
///
///   OnAwake      start of life: once, when its node is first active, enabled or not
///   OnEnable     whenever it becomes enabled on an active node
///   OnStart      first frame: once, before its first fixed step or frame, and before it is drawn
///   OnFixedStep  before each physics step
///   OnFrame      once a frame, also while the game is paused
///   OnLateFrame  once a frame, after every OnFrame and routine
///   OnDisable    whenever it stops being enabled on an active node, destruction included
///   OnDestroy    end of life, if it ever woke
///
/// When a tree of nodes becomes active, all of it wakes (parents first, in the order built), and
/// then all of it is enabled. An exception that leaves a callback becomes an error line.
class Component : public Object, public Pooled {
public:
    Component() = default;
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;
    ~Component() override;

    Node &GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes the component at the end of the frame.
    void Destroy();
    /// Removes it now. Its memory lasts to the end of the frame, so a callback may do this to its
    /// own component and go on.
    void DestroyImmediate();

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its node
    /// deactivated, and does not start on a node that is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For the few components that keep in step with the tree, awake or not.

    /// It has just been put on its node.
    virtual void OnAttach() {}
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}
    /// A child has moved in, left, changed its place or been switched, or is about to be destroyed.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scene;

    enum Tick : std::uint8_t { FIXED_STEP, FRAME, LATE_FRAME, TICK_COUNT };

    /// Calls one of the callbacks and reports what it throws.
    void Call(void (Component::*callback)(), const char *name);
    void Wake();
    /// Calls OnEnable or OnDisable if the state has changed.
    void RefreshLive();
    void EndLife();

    Node *_node = nullptr;
    /// Hosts the routines; replacing it stops them all.
    std::unique_ptr<Object> _routineHost;
    /// Places in the scene's lists of components to tick, or -1.
    std::array<std::int32_t, TICK_COUNT> _tickIndex{-1, -1, -1};
    std::array<bool, TICK_COUNT> _ticks{};
    std::uint16_t _typeIndex = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace lochos

#pragma once

#include "engine/physics/collider.h"

// A component hears about the colliders of its own node by deriving from these, while it is
// enabled. The calls come after the physics step, so they may create and destroy anything. Two
// colliders begin and end once, however many of their pieces touch. When a collider is disabled or
// destroyed its contacts end at once, while it can still be looked at.

namespace lochos {

struct Contact {
    Collider &other;
    /// False when a OneWayEffector lets the two pass through each other.
    bool enabled;
};

class ContactListener {
public:
    virtual void OnContactBegin(const Contact &) {}
    virtual void OnContactEnd(const Contact &) {}

protected:
    ~ContactListener() = default;
};

class ContactStayListener {
public:
    /// After every step of a contact but the first.
    virtual void OnContactStay(const Contact &contact) = 0;

protected:
    ~ContactStayListener() = default;
};

/// Both nodes hear of it when either collider is a trigger.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider & /*other*/) {}
    virtual void OnTriggerExit(Collider & /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class TriggerStayListener {
public:
    /// After every step of an overlap but the first.
    virtual void OnTriggerStay(Collider &other) = 0;

protected:
    ~TriggerStayListener() = default;
};

} // namespace lochos

/*
 * Counts the touching fixtures of each pair of colliders and turns changes of that count into
 * begin, stay and end calls on both nodes. The Box2D callbacks only edit _pairs and queue keys in
 * _changed. DeliverStep drains the whole queue after a step, while DeliverEndsOf drains just the
 * part that its change added. Handlers can re-enter all this, so pairs are passed on by copy.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_math.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

#include <box2d/b2_contact.h>

namespace lochos {
namespace {

bool PassesThrough(b2Contact &contact, const Collider &a, const Collider &b) {
    const auto *effectorA = a.GetNode().Get<OneWayEffector>();
    const auto *effectorB = b.GetNode().Get<OneWayEffector>();
    if (!effectorA && !effectorB)
        return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B, so each effector is given the direction
    // from its own collider to the other.
    const Vec2 towardsB = FromBox2D(manifold.normal);
    return (effectorA && !effectorA->Stops(towardsB)) ||
           (effectorB && !effectorB->Stops(-towardsB));
}

bool ListensToStay(const Collider &collider, bool trigger) {
    const Node &node = collider.GetNode();
    return trigger ? node.Get<TriggerStayListener>() != nullptr
                   : node.Get<ContactStayListener>() != nullptr;
}

template <class Listener, class Call> void TellEach(const Collider &own, const Call &call) {
    own.GetNode().ForEachEnabled<Listener>(
        [&](Listener &listener) { Guarded("in a contact handler", [&] { call(listener); }); });
}

} // namespace

ContactTracker::Key ContactTracker::KeyOf(b2Contact &contact) {
    const Key a = ColliderOf(*contact.GetFixtureA()).Id().slot;
    const Key b = ColliderOf(*contact.GetFixtureB()).Id().slot;
    // Slots 3 and 7 give (3 << 32) | 7 whichever fixture comes first. This needs slots that fit in
    // 32 bits.
    return (std::min(a, b) << 32U) | std::max(a, b);
}

void ContactTracker::BeginContact(b2Contact *contact) {
    // A pair that fell to 0 but has not been delivered yet is found here and counts up again as
    // the same contact.
    const auto [at, added] = _pairs.try_emplace(KeyOf(*contact));
    Pair &pair = at->second;
    ++pair.touching;
    if (!added)
        return;

    pair.a = &ColliderOf(*contact->GetFixtureA());
    pair.b = &ColliderOf(*contact->GetFixtureB());
    pair.trigger = pair.a->IsTrigger() || pair.b->IsTrigger();
    // The trigger test comes first because a sensor contact has no manifold to take a normal from.
    // The answer is settled by the first piece to touch and holds until the pair ends.
    pair.enabled = pair.trigger || !PassesThrough(*contact, *pair.a, *pair.b);
    _disabledPairs += pair.enabled ? 0 : 1;
    _changed.push_back(at->first);
}

void ContactTracker::EndContact(b2Contact *contact) {
    const auto at = _pairs.find(KeyOf(*contact));
    if (at != _pairs.end() && --at->second.touching == 0)
        _changed.push_back(at->first);
}

void ContactTracker::PreSolve(b2Contact *contact, const b2Manifold *) {
    // Box2D calls this for touching solid contacts in every step, so the counter saves a lookup
    // while no pair is disabled.
    if (_disabledPairs == 0)
        return;
    const auto at = _pairs.find(KeyOf(*contact));
    // Box2D enables a contact again at each update, so it has to be switched off anew every time.
    if (at != _pairs.end() && !at->second.enabled)
        contact->SetEnabled(false);
}

// Copies the collider's queued keys past the mark that DeliverEndsOf took, so that ends left over
// from a Rebuild are told now and not after the next step. The count is fixed first because the
// loop appends to the list it reads.
void ContactTracker::Forget(const Collider &collider) {
    for (std::size_t i = 0, count = _changed.size(); i < count; ++i) {
        const Key key = _changed[i];
        if (key >> 32U == collider.Id().slot || (key & 0xFFFFFFFFU) == collider.Id().slot)
            _changed.push_back(key);
    }
}

void ContactTracker::DeliverStep() {
    // Raised before anything is delivered: a pair that begins in step 5 is stamped 5 and hears its
    // first stay in step 6.
    ++_step;
    DeliverChanges(0);

    // A stay handler may end contacts, which erases from _staying during the walk.
    _stayingNow = _staying;
    for (const Key key : _stayingNow)
        if (const auto at = _pairs.find(key); at != _pairs.end() && at->second.beganAtStep != _step)
            Deliver(at->second, Phase::Stay);
}

// Handlers may end further contacts, which come back through here; so each pair is looked up
// afresh.
void ContactTracker::DeliverChanges(std::size_t first) {
    for (std::size_t i = first; i < _changed.size(); ++i) {
        const Key key = _changed[i];
        const auto at = _pairs.find(key);
        if (at == _pairs.end())
            continue;

        Pair &pair = at->second;
        if (pair.touching == 0) {
            const Pair ended = pair;
            // Gone before the handlers run, so a nested delivery cannot end it twice.
            _pairs.erase(at);
            _disabledPairs -= ended.enabled ? 0 : 1;
            if (ended.hasStayListener)
                std::erase(_staying, key);
            // A pair that touched and parted before its begin was told is dropped silently.
            if (ended.begun)
                Deliver(ended, Phase::End);
        } else if (!std::exchange(pair.begun, true)) {
            pair.beganAtStep = _step;
            // Asked only now: if neither node has a stay listener, one added later is not called
            // until the pair begins anew.
            pair.hasStayListener =
                ListensToStay(*pair.a, pair.trigger) || ListensToStay(*pair.b, pair.trigger);
            if (pair.hasStayListener)
                _staying.push_back(key);
            Deliver(pair, Phase::Begin);
        }
    }
    // A nested call starts at the queue's end and cuts back to there, so the outer loop's place
    // stays valid.
    _changed.resize(first);
}

void ContactTracker::Deliver(Pair pair, Phase phase) {
    if (pair.a && pair.b)
        Tell(*pair.a, *pair.b, pair, phase);
    // Tested again because handlers in the first call may have destroyed either collider.
    if (pair.a && pair.b)
        Tell(*pair.b, *pair.a, pair, phase);
}

void ContactTracker::Tell(Collider &own, Collider &other, const Pair &pair, Phase phase) {
    // An earlier handler has already ended it.
    if (phase != Phase::End && !(own.IsActiveAndEnabled() && other.IsActiveAndEnabled()))
        return;

    const Contact contact{other, pair.enabled};
    if (phase == Phase::Stay && pair.trigger) {
        TellEach<TriggerStayListener>(own, [&](auto &listener) { listener.OnTriggerStay(other); });
    } else if (phase == Phase::Stay) {
        TellEach<ContactStayListener>(own,
                                      [&](auto &listener) { listener.OnContactStay(contact); });
    } else if (pair.trigger) {
        TellEach<TriggerListener>(own, [&](auto &listener) {
            phase == Phase::Begin ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other);
        });
    } else {
        TellEach<ContactListener>(own, [&](auto &listener) {
            phase == Phase::Begin ? listener.OnContactBegin(contact)
                                  : listener.OnContactEnd(contact);
        });
    }
}

} // namespace lochos

#pragma once

#include "engine/physics/collider.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace lochos {

inline Collider &ColliderOf(b2Fixture &fixture) {
    return *reinterpret_cast<Collider *>(fixture.GetUserData().pointer); // NOLINT(*-int-to-ptr)
}

/// Turns Box2D's contacts between fixtures, which come while the world is locked, into contacts
/// between colliders, and tells the listeners once it is not.
class ContactTracker final : public b2ContactListener {
public:
    /// Tells of what the step began and ended, then of what goes on.
    void DeliverStep();
    /// Tells at once of the contacts that end during `change`.
    template <class Change> void DeliverEndsOf(Change change) {
        const std::size_t first = _changed.size();
        change();
        DeliverChanges(first);
    }
    /// Ends the contacts that a collider has been left with by an earlier change of its shapes.
    void Forget(const Collider &collider);

private:
    using Key = std::uint64_t;

    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        /// How many of their pieces touch.
        int touching = 0;
        std::uint64_t beganAtStep = 0;
        bool trigger = false;
        bool enabled = true;
        /// The listeners have been told that it began.
        bool begun = false;
        bool hasStayListener = false;
    };
    enum class Phase { Begin, Stay, End };

    void BeginContact(b2Contact *contact) override;
    void EndContact(b2Contact *contact) override;
    void PreSolve(b2Contact *contact, const b2Manifold *previous) override;

    static Key KeyOf(b2Contact &contact);
    void DeliverChanges(std::size_t first);
    static void Deliver(Pair pair, Phase phase);
    static void Tell(Collider &own, Collider &other, const Pair &pair, Phase phase);

    std::pmr::unsynchronized_pool_resource _memory;
    std::pmr::unordered_map<Key, Pair> _pairs{&_memory};
    std::vector<Key> _changed;
    /// The pairs that someone wants to hear of at every step, and a copy to walk.
    std::vector<Key> _staying;
    std::vector<Key> _stayingNow;
    int _disabledPairs = 0;
    std::uint64_t _step = 0;
};

} // namespace lochos

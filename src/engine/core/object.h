#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace lochos {

namespace detail {
/// The current generation of every object slot. Slot 0 belongs to no object.
extern constinit std::uint32_t *objectGenerations;
[[noreturn]] void ThrowEmptyRef(const std::type_info &type);
} // namespace detail

/// Names one object for all time: a slot, and which of the slot's tenants is meant.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return detail::objectGenerations[slot] == generation; }
    bool operator==(const ObjectId &) const = default;
};

/// The base of everything that others remember although it may die first: nodes, components,
/// routines, and any record that owns event handlers. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object; assignment leaves both identities as they are.
    Object(const Object &) : Object() {}
    Object &operator=(const Object &) { return *this; } // NOLINT(*-self-assignment)
    virtual ~Object() { Retire(); }

    ObjectId Id() const { return _id; }
    /// False once the object has been destroyed, while its memory waits for the frame's end.
    bool Exists() const { return _id.IsAlive(); }

protected:
    /// Empties every reference to this object now, ahead of the destructor.
    void Retire();

private:
    ObjectId _id;
};

/// A pointer to an Object that reads as null once the object is gone. Going through an empty one
/// throws. `T` may be an incomplete type wherever the reference is only held or read.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T *> P> Ref(P object) : _object(object) {
        if (_object)
            _id = object->Id();
    }
    template <class U>
    requires std::convertible_to<U *, T *> Ref(const Ref<U> &other) : Ref(other.Get()) {}

    /// The object, or null.
    T *Get() const { return _id.IsAlive() ? _object : nullptr; }
    operator T *() const { return Get(); }
    T *operator->() const { return &**this; }
    T &operator*() const {
        if (!_id.IsAlive())
            detail::ThrowEmptyRef(typeid(T *));
        return *_object;
    }

    /// Stays the same after the object has gone, so it serves as a key.
    ObjectId Id() const { return _id; }

private:
    T *_object = nullptr;
    ObjectId _id;
};

template <class T> Ref(T *) -> Ref<T>;

} // namespace lochos

template <> struct std::hash<lochos::ObjectId> {
    std::size_t operator()(lochos::ObjectId id) const noexcept {
        return (std::size_t{id.generation} << 32U) ^ id.slot;
    }
};

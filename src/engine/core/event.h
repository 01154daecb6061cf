#pragma once

#include "engine/core/object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace lochos {

namespace detail {

/// The bytes of a pointer to a member function, by which a handler is found again.
using MethodKey = std::array<std::uintptr_t, 2>;

template <class Method> MethodKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
}

struct Handler {
    virtual ~Handler() = default;
    bool IsLive() const { return !removed && (!owned || owner.IsAlive()); }

    ObjectId owner;
    MethodKey method{};
    bool owned = false;
    bool once = false;
    bool removed = false;
};

/// The part of Event that does not depend on the arguments.
class EventBase {
public:
    EventBase() = default;
    /// Handlers belong to one event: a copy starts without any, and assignment keeps its own.
    EventBase(const EventBase &) {}
    EventBase &operator=(const EventBase &) { return *this; } // NOLINT(*-self-assignment)

    /// Removes every handler of this owner.
    void Remove(const Object *owner);
    /// Removes the handler that was added with the same owner and method; the latest, if several.
    template <class Method> void Remove(const Object *owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }
    void Clear();
    bool HasHandlers() const;

protected:
    using List = std::vector<std::shared_ptr<Handler>>;

    void Append(std::shared_ptr<Handler> handler);

    // Shared with every raise under way, and copied before a change while it is.
    std::shared_ptr<List> _handlers;

private:
    void RemoveMethod(const Object *owner, const MethodKey &method);
};

} // namespace detail

/// A list of handlers, called in the order added. A handler is tied to its owner and goes with
/// it; one with a null owner stays until Clear. During a raise anything may be added, removed or
/// destroyed, the event included: new handlers wait for the next raise, removed ones are skipped.
/// An exception from a handler passes to whoever raised the event.
template <class... Args> class Event : public detail::EventBase {
public:
    /// `handler` is a member function of the owner or any callable. It takes either all of the
    /// event's arguments or none.
    template <class Owner, class Callable> void Add(Owner owner, Callable handler) {
        Append(MakeHandler(owner, std::move(handler)));
    }

    /// As Add, but the handler is removed just before its first call.
    template <class Owner, class Callable> void AddOnce(Owner owner, Callable handler) {
        auto entry = MakeHandler(owner, std::move(handler));
        entry->once = true;
        Append(std::move(entry));
    }

    /// Adds a copy of each of the other event's handlers.
    void AddAllOf(const Event &other) {
        if (const auto handlers = other._handlers)
            for (const auto &handler : *handlers)
                if (handler->IsLive())
                    Append(std::make_shared<Entry>(static_cast<const Entry &>(*handler)));
    }

    void Raise(Args... args) const {
        if (!_handlers)
            return;
        const auto handlers = _handlers;
        for (const auto &handler : *handlers) {
            if (!handler->IsLive())
                continue;
            handler->removed = handler->once;
            static_cast<Entry &>(*handler).call(args...);
        }
    }

    /// Raises the event for the handlers that it has now, and drops them even if one throws.
    void RaiseAndClear(Args... args) {
        Event last;
        last._handlers.swap(_handlers);
        last.Raise(args...);
    }

private:
    struct Entry : detail::Handler {
        std::function<void(Args...)> call;
    };

    template <class Owner, class Callable>
    static std::shared_ptr<Entry> MakeHandler(Owner owner, Callable handler) {
        auto entry = std::make_shared<Entry>();
        if (const Object *object = owner) {
            entry->owner = object->Id();
            entry->owned = true;
        }
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            entry->method = detail::KeyOf(handler);
            entry->call = Adapt(std::bind_front(handler, &*owner));
        } else {
            entry->call = Adapt(std::move(handler));
        }
        return entry;
    }

    template <class Callable> static auto Adapt(Callable handler) {
        if constexpr (std::is_invocable_v<Callable &, Args...>)
            return handler;
        else
            return [handler = std::move(handler)](Args...) mutable { handler(); };
    }
};

} // namespace lochos

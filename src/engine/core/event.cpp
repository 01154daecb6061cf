/*
 * Lets an event's handlers change while a raise is walking over them. Removal only marks a
 * handler, and a list that a raise still holds is copied before it grows; both lists share the
 * handlers, so the raise sees the marks.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace lochos::detail {

void EventBase::Append(std::shared_ptr<Handler> handler) {
    // From here on the list is this event's alone, so erasing cannot disturb a raise.
    if (!_handlers)
        _handlers = std::make_shared<List>();
    else if (_handlers.use_count() > 1)
        _handlers = std::make_shared<List>(*_handlers);

    // Dead handlers are only marked; they make room when the list would otherwise grow.
    if (_handlers->size() == _handlers->capacity())
        std::erase_if(*_handlers, [](const auto &entry) { return !entry->IsLive(); });
    _handlers->push_back(std::move(handler));
}

void EventBase::Remove(const Object *owner) {
    if (!_handlers || !owner)
        return;
    for (const auto &handler : *_handlers)
        if (handler->owner == owner->Id())
            handler->removed = true;
}

void EventBase::RemoveMethod(const Object *owner, const MethodKey &method) {
    if (!_handlers || !owner)
        return;
    // Searches from the back and skips removed handlers, so repeated calls take off duplicates one
    // by one.
    const auto found = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const auto &entry) {
        return !entry->removed && entry->owner == owner->Id() && entry->method == method;
    });
    if (found != _handlers->rend())
        (*found)->removed = true;
}

void EventBase::Clear() {
    // Dropping the list is not enough: a raise under way holds it too and skips only marked
    // handlers.
    if (const auto handlers = std::move(_handlers))
        for (const auto &handler : *handlers)
            handler->removed = true;
}

bool EventBase::HasHandlers() const {
    return _handlers && std::any_of(_handlers->begin(), _handlers->end(),
                                    [](const auto &handler) { return handler->IsLive(); });
}

} // namespace lochos::detail

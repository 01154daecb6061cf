#pragma once

#include "engine/ui/pointer.h"

#include <vector>

namespace lochos {

struct Touch;

/// Turns the frame's fingers, mouse and wheel into calls of the handlers in pointer.h.
class PointerRouter {
public:
    /// The App calls it once a frame.
    void Deliver();

private:
    /// One finger, or the mouse, from press to release.
    struct Press {
        PointerEventData event;
        /// Gets the release and the click.
        Ref<Node> pressed;
        /// Gets the drag, if one begins.
        Ref<Node> draggable;
        bool dragging = false;
    };

    static void Begin(Press &press, const Touch &touch);
    static void Move(Press &press, Vec2 position);
    static void End(Press &press, bool canceled);
    void DeliverHoverAndWheel();

    std::vector<Press> _presses;
    Ref<Node> _hovered;
};

} // namespace lochos

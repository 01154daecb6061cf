#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

#include <string>

namespace lochos {

/// Keeps a pointer at one side of an element of the screen, turned to point at it, wherever the
/// element is laid out or moved. It waits where it is while the element is hidden or gone.
class HintPointer final : public Component {
public:
    Ref<Node> target;
    /// When set, it points at the first node of this name below the target that shows, such as
    /// one icon of a row that the game fills as it goes, and at the target while none shows.
    std::string part;
    /// The side of the target on which the pointer stands.
    Align from = Align::Bottom;
    /// From that point to the pointer's node, in canvas units.
    Vec2 offset;
    /// Whether it turns to point at the target, as an arrow does, or keeps upright, as a note.
    bool turns = true;
    /// While this node shows, the pointer's look is hidden, as it would cover part of it: the cells
    /// of an open dial, say. May be null.
    Ref<Node> hiddenWhile;

    void OnLateFrame() override;
};

} // namespace lochos

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

#include <string>

namespace lochos {

class Squad;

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

/// Stands near the edge of the screen, turned toward a squad that is out of view, so that an order
/// to go at it can be followed from wherever the squad stands. Its look, in its children, shows
/// only while the squad lives and none of its men is on the screen.
class WayPointer final : public Component {
public:
    /// The name of the squad's node. The squad may come out after the pointer is made; once it has
    /// come and gone, the pointer stays hidden.
    std::string squadName;
    /// Its tip runs on an oval this far inside the edges of the screen, sideways and up and down,
    /// in canvas units: clear of the controls along the edges and in the corners.
    Vec2 inset{150, 100};

    void OnLateFrame() override;

private:
    void SetShowing(bool value);

    Ref<Squad> _squad;
    bool _came = false;
};

} // namespace lochos

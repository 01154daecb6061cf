#pragma once

#include "engine/ui/ui_rect.h"

namespace lochos {

class Squad;
class SquadInfoPanel;

/// Keeps the plate of a squad's panel off the soldiers and out of their fight. It stands above the
/// squad and towards its rear; when the squad faces up the screen, it goes below. The plate of a
/// squad that is close to the player's takes the other side from his, or, when it stands above or
/// below his, its own far side.
class SquadPlatePlacer final : public UiComponent {
public:
    /// On an ancestor, which stands at the squad's centre.
    Ref<SquadInfoPanel> panel;
    /// The tip that points from the plate to the squad. Its picture points down.
    Ref<UiRect> pointer;

    void OnLateFrame() override;

private:
    bool BelongsBelow(const Squad &squad) const;
    /// At the edge of the maze a squad can stand at the edge of the view: its plate then slides
    /// along it, and only the tip points at the squad.
    Vec2 KeptInView(Vec2 place) const;
    /// True if the plate would stand between the top and the bottom of the view.
    bool FitsInView(Vec2 place) const;

    static inline Ref<SquadPlatePlacer> _players;

    bool _below = false;
    bool _wasVisible = false;
};

} // namespace lochos

#pragma once

#include "engine/core/app_static.h"
#include "engine/ui/ui_rect.h"

#include <array>
#include <optional>
#include <vector>

namespace lochos {

class CanvasGroup;
class Squad;
class SquadInfoPanel;

/// Marks a fixed panel of the HUD, such as the minimap: squad plates keep out from under it.
class PlatesKeepOff final : public UiComponent {
public:
    static const std::vector<PlatesKeepOff *> &All() { return *_all; }

    /// Where it stands over the battlefield, as the main camera sees it.
    Rect OnField() const;

    void OnEnable() override { _all->push_back(this); }
    void OnDisable() override { std::erase(*_all, this); }

private:
    static inline AppStatic<std::vector<PlatesKeepOff *>> _all;
};

/// Keeps the plate of a squad's panel off the soldiers and out of their fight. It stands above the
/// squad and towards its rear; when the squad faces up the screen, it goes below. The plate of a
/// squad that is close to the player's takes the other side from his, or, when it stands above or
/// below his, its own far side.
///
/// A plate never covers another plate, nor the ground just ahead of its own squad, where the squad
/// meets its enemy: where its place would, it moves along, or to the other side. The player's plate
/// goes first, and each other one gives way to those before it.
///
/// A plate shows in its place from its first frame, and changes sides by a jump, never sliding
/// across the soldiers. A squad that comes into view at the edge, with its own side still beyond
/// it, shows its plate only when that side comes into view too, or on the other side after a while.
class SquadPlatePlacer final : public UiComponent {
public:
    /// On an ancestor, which stands at the squad's centre.
    Ref<SquadInfoPanel> panel;
    /// The tip that points from the plate to the squad. Its picture points down.
    Ref<UiRect> pointer;

    void OnAwake() override;
    void OnEnable() override { _all->push_back(this); }
    void OnDisable() override;
    void OnLateFrame() override;

private:
    bool BelongsBelow(const Squad &squad) const;
    /// Of its places above and below, and those along from them, the clear one nearest to its
    /// place on its own side; that place itself when none is clear. Sets `_below` to the side it
    /// takes.
    Vec2 ClearPlace(const Squad &squad, const std::array<Vec2, 2> &sides);
    /// True if the plate, standing there, would cover neither its squad's front nor a plate that
    /// goes before it.
    bool IsClear(const Squad &squad, Vec2 place) const;
    bool GoesBefore(const SquadPlatePlacer &other) const;
    /// At the edge of the maze a squad can stand at the edge of the view: its plate then slides
    /// along it, and only the tip points at the squad.
    Vec2 KeptInView(Vec2 place) const;
    /// The plate's rectangle in the world, were it to stand there.
    Rect WorldRectAt(Vec2 place) const;
    bool UnderPanel(Vec2 place) const;
    /// Out from under the panels, by the shortest way that stays in view; the tip still points at
    /// the squad.
    Vec2 KeptOffPanels(Vec2 place) const;
    /// True if the plate would stand between the top and the bottom of the view.
    bool FitsInView(Vec2 place) const;
    /// True if the plate would stand between the top and the bottom of the level, where the view
    /// can follow it.
    bool FitsInLevel(Vec2 place) const;

    static inline Ref<SquadPlatePlacer> _players;
    /// In the order they were switched on.
    static inline AppStatic<std::vector<SquadPlatePlacer *>> _all;

    Ref<CanvasGroup> _group;
    bool _below = false;
    bool _wasVisible = false;
    /// Shown since its panel last appeared.
    bool _shown = false;
    /// Real seconds for which it has waited for its own side to come into view.
    float _waited = 0;
    /// How far it has moved along, in its own units, to keep clear.
    float _along = 0;
    /// Where it is going in the world, while it is shown.
    std::optional<Rect> _target;
};

} // namespace lochos

#pragma once

#include "engine/core/app_static.h"
#include "engine/core/rect_grid.h"
#include "engine/ui/ui_rect.h"
#include "ui/effects/pop_up_text_controller.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace lochos {

class CanvasGroup;
class Squad;
class SquadInfoPanel;
class Unit;

/// Where a standing man's figure covers the field: his shield, helmet, body and arms. His spear and
/// his legs reach out of it, and a plate may lie over them.
std::optional<Rect> FigureOf(const Unit &unit);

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
/// A plate never covers another plate, the ground just ahead of its own squad, where the squad
/// meets its enemy, nor any standing man of any squad: where its place would, it moves along, to
/// the other side, or farther out. The player's plate goes first, and each other one gives way to
/// those before it. Once it has moved, it keeps its new place while that stays clear, and goes
/// back only when its own place has been clear for a while, so that it does not flutter as a melee
/// sways.
///
/// A plate shows in its place from its first frame, and changes sides by a jump, never sliding
/// across the soldiers. A squad that comes into view at the edge, with its own side still beyond
/// it, shows its plate only when that side comes into view too, or on the other side after a while.
///
/// Floating texts keep clear of it. The plates are placed together, by the first of them to come to
/// its late frame, and then the texts are kept clear of them all at once.
class SquadPlatePlacer final : public UiComponent, public TextsKeepOff {
public:
    /// On an ancestor, which stands at the squad's centre.
    Ref<SquadInfoPanel> panel;
    /// The tip that points from the plate to the squad. Its picture points down.
    Ref<UiRect> pointer;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Where it stands and where it is going, while it is shown.
    std::optional<Rect> Covers() const override;
    bool MovesAfterTheTexts() const override { return true; }

private:
    /// Moves it towards its place in this frame.
    void Place();
    bool BelongsBelow(const Squad &squad) const;
    /// Where it keeps clear: the place where it stands while that is clear, or else, of its places
    /// above and below, and those along from them and farther out, the clear one nearest to its
    /// place on its own side (`own` tells which that is). Sets `_below`, `_lift` and `_along` to
    /// the place it takes.
    Vec2 ClearPlace(const Squad &squad, const std::array<Vec2, 2> &sides, bool own);
    /// The place on that side, so far out and so far along, kept in view and off the panels.
    Vec2 PlaceAt(const std::array<Vec2, 2> &sides, bool below, float lift, float along) const;
    /// True if the plate, standing there, would cover neither its squad's front, a plate that
    /// goes before it, nor a man.
    bool IsClear(const Squad &squad, Vec2 place) const;
    /// Works out once a frame what every plate reads: the view and the panels.
    static void LookOverTheField();
    /// And, once a plate first needs them in a frame, the figures of the standing men in view of
    /// every squad that has a plate.
    static void LookOverTheMen();
    /// True if the figure of any of those men meets the rectangle.
    static bool AnyManUnder(const Rect &plate);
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

    struct Field {
        /// None without a camera.
        std::optional<Rect> view;
        /// Where the panels that are shown stand over the battlefield.
        std::vector<Rect> panels;
        bool menLooked = false;
        std::vector<Rect> men;
        /// Where the plates that go before the one being placed are going.
        std::vector<Rect> before;
        /// The men, filed by their place in `men`, so that a plate looks at those near it alone.
        RectGrid menCells;
        std::vector<std::uint32_t> found;
    };
    static inline AppStatic<Field> _field;
    /// The frame in which the plates were last placed.
    static inline AppStatic<std::optional<std::uint64_t>> _placedIn;
    static inline Ref<SquadPlatePlacer> _players;
    /// In the order they were switched on.
    static inline AppStatic<std::vector<SquadPlatePlacer *>> _all;

    /// Where its parent stands and how large it is, worked out once as it is placed: every place it
    /// tries reads them.
    struct Pose {
        Affine parent;
        Affine toParent;
        Vec2 scale;
        /// Half its size in the world.
        Vec2 half;
    };
    Pose _pose;

    Ref<CanvasGroup> _group;
    /// Its place among the plates in this frame.
    std::size_t _order = 0;
    /// The side it stands on, and the side it belongs on.
    bool _below = false;
    bool _home = false;
    /// Neither of its sides is in view, so it keeps off no men.
    bool _crowded = false;
    /// Real seconds for which a side has been in view while it was crowded.
    float _roomyFor = 0;
    bool _wasVisible = false;
    /// Shown since its panel last appeared.
    bool _shown = false;
    /// Real seconds for which it has waited for its own side to come into view.
    float _waited = 0;
    /// How far it has moved along, in its own units, to keep clear.
    float _along = 0;
    /// How far it has moved out from its squad, in world units, to keep clear.
    float _lift = 0;
    /// Real seconds for which its own place has been clear while it stood elsewhere.
    float _homeClear = 0;
    /// Where it is going in the world, while it is shown.
    std::optional<Rect> _target;
};

} // namespace lochos

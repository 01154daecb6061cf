#include "ui/hud/squad_plate_placer.h"

#include "battle/squad/squad.h"
#include "battle/squad/unit_position.h"
#include "battle/unit/unit.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "level/ground/ground.h"
#include "ui/hud/squad_info_panel.h"

namespace lochos {
namespace {

/// The plate changes sides at different facings, so that it does not flutter between them.
constexpr float GOES_BELOW = 0.6F;
constexpr float GOES_ABOVE = 0.4F;
/// World units between the centres of two squads whose plates could meet.
constexpr float CLOSE = 12;
/// World units between the outermost slot and the plate.
constexpr float GAP = 1.4F;
/// Towards the rear, in widths of the plate: those of two squads in a fight then stand apart.
constexpr float REAR_SHIFT = 0.42F;
constexpr float EASING_PER_SECOND = 8;
constexpr float POINTER_OVERHANG = 3;
/// The tip keeps so far from the plate's side, in the plate's units.
constexpr float POINTER_INSET = 14;
/// World units between the plate and the edge of the view.
constexpr float VIEW_MARGIN = 0.4F;
/// Real seconds for which an appearing plate waits for its own side to come into view.
constexpr float WAIT_FOR_OWN_SIDE = 2;

/// World units ahead of the front rank that the plates leave free for the fight.
constexpr float FRONT_DEPTH = 2.5F;
/// A plate in the way moves along by this share of its width at a time, as far as so many steps.
constexpr float SHIFT_STEP = 0.25F;
constexpr int MAX_SHIFTS = 10;
/// Failing that, it moves out from its squad by so many world units at a time, as far as so many
/// steps: over a melee the men stand where the formation does not say.
constexpr float LIFT_STEP = 0.5F;
constexpr int MAX_LIFTS = 12;
/// World units that a plate keeps from the figure of a man.
constexpr float MAN_MARGIN = 0.15F;
/// No part of a man's figure stands farther from his place than this, in world units.
constexpr float FIGURE_REACH = 3;
/// The side of the cells in which the men are filed, in world units: about two men.
constexpr float MAN_CELL = 2;
/// Real seconds for which its own place must stay clear before a plate that stands elsewhere goes
/// back to it.
constexpr float GOES_HOME_AFTER = 1.5F;

/// Soldiers in a row, and rows.
std::pair<int, int> Formation(const Squad &squad) {
    const int files = std::clamp(squad.UnitCount(), 1, squad.SQUAD_LENGTH());
    return {files, (squad.UnitCount() + files - 1) / files};
}

/// How far the formation reaches above and below its centre.
float HalfHeight(const Squad &squad) {
    const auto [files, rows] = Formation(squad);
    const Vec2 facing = squad.Direction();
    return Dot({std::abs(facing.x), std::abs(facing.y)}, ToVec2({files, rows})) / 2;
}

/// True if the rectangle meets the strip of ground just ahead of the squad's front rank.
bool CoversFront(const Squad &squad, const Rect &rect) {
    const auto [files, rows] = Formation(squad);
    const Vec2 facing = squad.Direction();
    const Vec2 along{facing.y, -facing.x};
    const float halfWidth = static_cast<float>(files) / 2;
    const float halfDepth = FRONT_DEPTH / 2;
    const Vec2 offset =
        rect.Center() - (squad.CenterSquad() + facing * (static_cast<float>(rows) / 2 + halfDepth));
    const Vec2 half = rect.Size() / 2;
    // Apart along an axis of either of the two, or else they meet.
    const auto reach = [&](Vec2 axis) {
        return std::abs(Dot(axis, along)) * halfWidth + std::abs(Dot(axis, facing)) * halfDepth;
    };
    const auto rectReach = [&](Vec2 axis) {
        return std::abs(axis.x) * half.x + std::abs(axis.y) * half.y;
    };
    return std::ranges::none_of(std::array{Vec2{1, 0}, Vec2{0, 1}, along, facing}, [&](Vec2 axis) {
        return std::abs(Dot(offset, axis)) > reach(axis) + rectReach(axis);
    });
}

} // namespace

std::optional<Rect> FigureOf(const Unit &unit) {
    std::optional<Rect> figure;
    for (const Node *layer : {unit.Shield(), unit.Helmet(), unit.Body(), unit.Arms()}) {
        const auto *sprite = layer ? layer->Get<SpriteRenderer>() : nullptr;
        if (!sprite || !sprite->GetSprite() || !layer->IsActiveInHierarchy())
            continue;
        const Rect bounds = sprite->WorldBounds();
        if (!figure) {
            figure = bounds;
            continue;
        }
        figure->min = {std::min(figure->min.x, bounds.min.x),
                       std::min(figure->min.y, bounds.min.y)};
        figure->max = {std::max(figure->max.x, bounds.max.x),
                       std::max(figure->max.y, bounds.max.y)};
    }
    return figure;
}

Rect PlatesKeepOff::OnField() const {
    const Camera *camera = Camera::Main();
    const Rect local = GetRect().LocalRect();
    if (!camera)
        return {};
    const Vec2 one = camera->ScreenToWorldPoint(LocalToScreen(GetNode(), local.min));
    const Vec2 other = camera->ScreenToWorldPoint(LocalToScreen(GetNode(), local.max));
    return {{std::min(one.x, other.x), std::min(one.y, other.y)},
            {std::max(one.x, other.x), std::max(one.y, other.y)}};
}

Vec2 SquadPlatePlacer::KeptInView(Vec2 place) const {
    if (!_field->view)
        return place;
    const Vec2 half = _pose.half + Vec2{VIEW_MARGIN, VIEW_MARGIN};
    const Rect view = *_field->view;
    Vec2 centre = _pose.parent.Point(place);
    if (view.max.x - view.min.x > 2 * half.x)
        centre.x = std::clamp(centre.x, view.min.x + half.x, view.max.x - half.x);
    // Where the squad fills the view from top to bottom, neither side is in view: the plate stands
    // at the edge, and looks for a clear place from there.
    if (view.max.y - view.min.y > 2 * half.y)
        centre.y = std::clamp(centre.y, view.min.y + half.y, view.max.y - half.y);
    return _pose.toParent.Point(centre);
}

Rect SquadPlatePlacer::WorldRectAt(Vec2 place) const {
    return Rect::Around(_pose.parent.Point(place), _pose.half * 2);
}

bool SquadPlatePlacer::UnderPanel(Vec2 place) const {
    const Rect plate = WorldRectAt(place);
    return std::ranges::any_of(_field->panels,
                               [&plate](const Rect &panel) { return panel.Overlaps(plate); });
}

Vec2 SquadPlatePlacer::KeptOffPanels(Vec2 place) const {
    if (!_field->view)
        return place;
    const Vec2 half = _pose.half + Vec2{VIEW_MARGIN, VIEW_MARGIN};
    // A plate that KeptInView has pushed against the edge is in view.
    const Vec2 slack{0.01F, 0.01F};
    const Rect view{_field->view->min - slack, _field->view->max + slack};
    Vec2 centre = _pose.parent.Point(place);
    for (const Rect &rect : _field->panels) {
        const Rect reach{rect.min - half, rect.max + half};
        if (!reach.Contains(centre))
            continue;
        // To each side of the panel, those that leave the plate in view.
        const std::array<Vec2, 4> ways{Vec2{reach.min.x, centre.y}, Vec2{reach.max.x, centre.y},
                                       Vec2{centre.x, reach.min.y}, Vec2{centre.x, reach.max.y}};
        std::optional<Vec2> best;
        for (const Vec2 way : ways) {
            const bool inView = way.x - half.x >= view.min.x && way.x + half.x <= view.max.x &&
                                way.y - half.y >= view.min.y && way.y + half.y <= view.max.y;
            if (inView && (!best || DistanceSquared(way, centre) < DistanceSquared(*best, centre)))
                best = way;
        }
        if (best)
            centre = *best;
    }
    return _pose.toParent.Point(centre);
}

bool SquadPlatePlacer::FitsInView(Vec2 place) const {
    if (!_field->view)
        return true;
    const float half = _pose.half.y + VIEW_MARGIN;
    const Rect view = *_field->view;
    const float centre = _pose.parent.Point(place).y;
    return centre - half >= view.min.y && centre + half <= view.max.y;
}

bool SquadPlatePlacer::FitsInLevel(Vec2 place) const {
    const Ground *ground = Ground::Instance();
    if (!ground)
        return true;
    const Rect plate = WorldRectAt(place);
    return plate.min.y >= 0 && plate.max.y <= ground->WorldSize().y;
}

bool SquadPlatePlacer::BelongsBelow(const Squad &squad) const {
    if (_players && _players != this) {
        const Vec2 offset = squad.CenterSquad() - _players->panel->GetNode().Position();
        if (offset.Length() < CLOSE) {
            // One above the other, the plate goes on the far side: else both could meet in the gap.
            if (std::abs(offset.y) > std::abs(offset.x))
                return offset.y < 0;
            return !_players->_below;
        }
    }
    return squad.Direction().y > (_home ? GOES_ABOVE : GOES_BELOW);
}

bool SquadPlatePlacer::GoesBefore(const SquadPlatePlacer &other) const {
    if (this == _players || &other == _players)
        return this == _players;
    return _order < other._order;
}

void SquadPlatePlacer::LookOverTheField() {
    Field &field = *_field;
    const Camera *camera = Camera::Main();
    field.view.reset();
    if (camera)
        field.view = camera->WorldRect();
    field.panels.clear();
    for (const PlatesKeepOff *panel : PlatesKeepOff::All())
        if (panel->GetNode().IsActiveInHierarchy())
            field.panels.push_back(panel->OnField());
    field.menLooked = false;
}

void SquadPlatePlacer::LookOverTheMen() {
    Field &field = *_field;
    field.menLooked = true;
    field.men.clear();
    field.menCells.Clear(MAN_CELL);
    const Vec2 margin{MAN_MARGIN, MAN_MARGIN};
    // Plates stand in view, and so only the men in view can be in their way.
    constexpr float FAR = 1e9F;
    const Rect view = field.view.value_or(Rect{{-FAR, -FAR}, {FAR, FAR}});
    const Rect reach{view.min - Vec2{FIGURE_REACH, FIGURE_REACH},
                     view.max + Vec2{FIGURE_REACH, FIGURE_REACH}};
    for (const SquadPlatePlacer *placer : *_all) {
        const Squad *squad = placer->panel ? placer->panel->squad.Get() : nullptr;
        if (!squad)
            continue;
        for (const Ref<UnitPosition> &slot : squad->UnitPositions()) {
            const Unit *unit = slot ? slot->GetUnit() : nullptr;
            if (!unit || unit->Fallen() || !reach.Contains(unit->Position()))
                continue;
            const std::optional<Rect> figure = FigureOf(*unit);
            if (!figure || !view.Overlaps(*figure))
                continue;
            field.menCells.File(static_cast<std::uint32_t>(field.men.size()),
                                {figure->min - margin, figure->max + margin});
            field.men.push_back({figure->min - margin, figure->max + margin});
        }
    }
}

bool SquadPlatePlacer::AnyManUnder(const Rect &plate) {
    Field &field = *_field;
    if (!field.menLooked)
        LookOverTheMen();
    field.menCells.Near(plate, field.found);
    return std::ranges::any_of(field.found,
                               [&](std::uint32_t man) { return field.men[man].Overlaps(plate); });
}

bool SquadPlatePlacer::IsClear(const Squad &squad, Vec2 place) const {
    const Rect plate = WorldRectAt(place);
    return !CoversFront(squad, plate) &&
           std::ranges::none_of(_field->before,
                                [&plate](const Rect &other) { return other.Overlaps(plate); }) &&
           (_crowded || !AnyManUnder(plate));
}

Vec2 SquadPlatePlacer::PlaceAt(const std::array<Vec2, 2> &sides, bool below, float lift,
                               float along) const {
    const float out = (below ? -1.0F : 1.0F) * lift / _pose.scale.y;
    return KeptOffPanels(KeptInView(sides.at(below ? 1 : 0) + Vec2{along, out}));
}

Vec2 SquadPlatePlacer::ClearPlace(const Squad &squad, const std::array<Vec2, 2> &sides, bool own) {
    const Vec2 home = PlaceAt(sides, own, 0, 0);
    // Where it stands, while that stays clear: it goes home only once home has stayed clear for a
    // while, so that a melee that sways to and fro does not toss it about.
    if (_shown) {
        const bool atHome = _below == own && _lift == 0 && _along == 0;
        if (!atHome) {
            _homeClear = IsClear(squad, home) ? _homeClear + Time::RealDelta() : 0;
            if (_homeClear >= GOES_HOME_AFTER) {
                _homeClear = 0;
                _below = own;
                _lift = 0;
                _along = 0;
                return home;
            }
        }
        const Vec2 now = atHome ? home : PlaceAt(sides, _below, _lift, _along);
        if ((atHome || FitsInView(now)) && IsClear(squad, now))
            return now;
    }
    _homeClear = 0;

    const float step = GetRect().Size().x * SHIFT_STEP;
    // Along to either hand by turns, ever farther; but once it has moved one way, it keeps to that
    // way while it can, rather than slide back across what it keeps off.
    std::array<float, 2 * MAX_SHIFTS + 1> alongs{};
    const float way = _along < 0 ? -1 : 1;
    for (int shift = 1; shift <= MAX_SHIFTS; ++shift) {
        const float far = static_cast<float>(shift) * step;
        if (_along != 0) {
            alongs.at(shift) = way * far;
            alongs.at(MAX_SHIFTS + shift) = -way * far;
        } else {
            alongs.at(2 * shift - 1) = -far;
            alongs.at(2 * shift) = far;
        }
    }

    for (int lifts = 0; lifts <= MAX_LIFTS; ++lifts) {
        const float lift = static_cast<float>(lifts) * LIFT_STEP;
        for (const float along : alongs) {
            for (const bool below : {own, !own}) {
                const Vec2 place = PlaceAt(sides, below, lift, along);
                if ((below != own || lifts > 0) && !FitsInView(place))
                    continue;
                if (IsClear(squad, place)) {
                    _below = below;
                    _lift = lift;
                    _along = along;
                    return place;
                }
            }
        }
    }
    // Nowhere is clear: it stays where it is rather than wander.
    if (_shown)
        return PlaceAt(sides, _below, _lift, _along);
    _below = own;
    _lift = 0;
    _along = 0;
    return home;
}

void SquadPlatePlacer::OnEnable() {
    _all->push_back(this);
    StartKeepingTextsOff();
}

void SquadPlatePlacer::OnDisable() {
    std::erase(*_all, this);
    StopKeepingTextsOff();
    _target.reset();
}

std::optional<Rect> SquadPlatePlacer::Covers() const {
    if (!_target || _group->alpha == 0)
        return {};
    const Rect now = GetRect().WorldRect();
    return Rect{{std::min(now.min.x, _target->min.x), std::min(now.min.y, _target->min.y)},
                {std::max(now.max.x, _target->max.x), std::max(now.max.y, _target->max.y)}};
}

void SquadPlatePlacer::OnAwake() {
    _group = &GetNode().GetOrAdd<CanvasGroup>();
    _group->catchesPointer = false;
}

void SquadPlatePlacer::OnLateFrame() {
    if (std::exchange(*_placedIn, Time::FrameCount()) == Time::FrameCount())
        return;
    LookOverTheField();
    // In the order they were switched on, which is that of their late frames.
    for (std::size_t i = 0; i < _all->size(); ++i)
        (*_all)[i]->_order = i;
    for (std::size_t i = 0; i < _all->size(); ++i)
        Guarded("while placing a squad's plate", [placer = (*_all)[i]] { placer->Place(); });
    // The texts have moved already in this frame.
    if (PopUpTextController *texts = PopUpTextController::Instance())
        texts->KeepClear();
}

void SquadPlatePlacer::Place() {
    const bool visible = panel->IsVisible() && panel->squad;
    if (!std::exchange(_wasVisible, visible)) {
        _shown = false;
        _waited = 0;
    }
    if (!visible) {
        _target.reset();
        return;
    }

    const Squad &squad = *panel->squad;
    const Node &parent = *GetNode().Parent();
    _pose = {parent.World(), parent.World().Inverse(), GetNode().Scale(),
             GetRect().Size() * GetNode().Scale() / 2};
    const Vec2 facing = squad.Direction();
    if (squad.IsPlayerSquad())
        _players = this;
    Node &plate = GetNode();
    const Vec2 size = GetRect().Size();
    const float clearance = (HalfHeight(squad) + GAP) / plate.Scale().y;
    const auto placeOn = [&](bool below) {
        return Vec2{-facing.x * size.x * REAR_SHIFT, (below ? -1 : 1) * (clearance + size.y / 2)};
    };
    const bool before = _below;
    bool own = _home = BelongsBelow(squad);
    // Where the squad fills the view from top to bottom, there is no room around the fight: the
    // plate stands still at the edge of the view, rather than hop about among the men there.
    // It leaves the edge only once a side has stayed in view for a while, as the men sway.
    if (!FitsInView(placeOn(false)) && !FitsInView(placeOn(true))) {
        _crowded = true;
        _roomyFor = 0;
    } else if (_crowded && (_roomyFor += Time::RealDelta()) >= GOES_HOME_AFTER) {
        _crowded = false;
    }
    // Off the top or the bottom of the view, it takes the other side; but a plate that is only now
    // appearing first waits for its own side to come into view, if the view can reach it.
    if (!FitsInView(placeOn(own)) && FitsInView(placeOn(!own))) {
        if (!_shown && _waited < WAIT_FOR_OWN_SIDE && FitsInLevel(placeOn(own))) {
            _waited += Time::RealDelta();
            _group->alpha = 0;
            _target.reset();
            return;
        }
        own = !own;
    }
    // Under a panel of the HUD, it takes the other side if that is free, and else moves out.
    if (UnderPanel(KeptInView(placeOn(own))) && !UnderPanel(KeptInView(placeOn(!own))) &&
        FitsInView(placeOn(!own)))
        own = !own;
    _field->before.clear();
    for (const SquadPlatePlacer *other : *_all)
        if (other != this && other->_target && other->GoesBefore(*this))
            _field->before.push_back(*other->_target);
    const Vec2 place = ClearPlace(squad, {placeOn(false), placeOn(true)}, own);
    _target = WorldRectAt(place);
    const float side = _below ? -1 : 1;
    const bool jumps = !std::exchange(_shown, true) || _below != before;
    const float step = jumps ? 1 : EASING_PER_SECOND * Time::RealDelta();
    if (_crowded) {
        // Pinned to the edge of the view, it eases there in the world: its squad's centre shifts
        // under it as men fall.
        const Node &parent = *plate.Parent();
        plate.SetLocalPosition(parent.ToLocal(
            Lerp(parent.ToWorld(plate.LocalPosition()), parent.ToWorld(place), step)));
    } else {
        plate.SetLocalPosition(Lerp(plate.LocalPosition(), place, step));
    }
    _group->alpha = 1;

    const float pointerRoom = std::max(0.0F, size.x / 2 - POINTER_INSET);
    pointer->GetNode().SetLocalPosition(
        {std::clamp(-place.x, -pointerRoom, pointerRoom), -side * (size.y / 2 + POINTER_OVERHANG)});
    pointer->GetNode().SetLocalRotation(_below ? 180 : 0);
}

} // namespace lochos

#include "ui/hud/squad_plate_placer.h"

#include "battle/squad/squad.h"
#include "engine/core/time.h"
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

/// How far the formation reaches above and below its centre.
float HalfHeight(const Squad &squad) {
    const int files = std::clamp(squad.UnitCount(), 1, squad.SQUAD_LENGTH());
    const int rows = (squad.UnitCount() + files - 1) / files;
    const Vec2 facing = squad.Direction();
    return Dot({std::abs(facing.x), std::abs(facing.y)}, ToVec2({files, rows})) / 2;
}

} // namespace

bool SquadPlatePlacer::BelongsBelow(const Squad &squad) const {
    if (_players && _players != this &&
        Distance(squad.CenterSquad(), _players->panel->GetNode().Position()) < CLOSE)
        return !_players->_below;
    return squad.Direction().y > (_below ? GOES_ABOVE : GOES_BELOW);
}

void SquadPlatePlacer::OnLateFrame() {
    const bool visible = panel->IsVisible() && panel->squad;
    const bool appears = !std::exchange(_wasVisible, visible);
    if (!visible)
        return;

    const Squad &squad = *panel->squad;
    const Vec2 facing = squad.Direction();
    if (squad.IsPlayerSquad())
        _players = this;
    _below = BelongsBelow(squad);
    const float side = _below ? -1 : 1;

    Node &plate = GetNode();
    const Vec2 size = GetRect().Size();
    const float clearance = (HalfHeight(squad) + GAP) / plate.Scale().y;
    const Vec2 place{-facing.x * size.x * REAR_SHIFT, side * (clearance + size.y / 2)};
    const float step = appears ? 1 : EASING_PER_SECOND * Time::RealDelta();
    plate.SetLocalPosition(Lerp(plate.LocalPosition(), place, step));

    pointer->GetNode().SetLocalPosition({-place.x, -side * (size.y / 2 + POINTER_OVERHANG)});
    pointer->GetNode().SetLocalRotation(_below ? 180 : 0);
}

} // namespace lochos

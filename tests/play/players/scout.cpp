/*
 * Keeps the player's memory of a level and measures walking distances over the ground grid. Look
 * refreshes both: it updates the lists of things seen, then floods the grid with step counts from
 * the squad's centre. The queries for the nearest enemy, recruit or container compare those ways,
 * so their answers are as fresh as the last Look.
 */
#include "play/players/scout.h"

#include "battle/orders/squad_controller.h"
#include "battle/squad/squad.h"
#include "battle/terrain/drop_on_break.h"
#include "battle/unit/unit.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/ground/ground.h"

#include <limits>

namespace lochos::test {
namespace {

// A squad is placed by the centre of its men, other things by their node.
Vec2 PlaceOf(const Component &thing) {
    const auto *squad = dynamic_cast<const Squad *>(&thing);
    return squad ? squad->CenterSquad() : thing.GetNode().Position();
}

bool Holds(const std::vector<Ref<Component>> &things, const Component *thing) {
    return std::ranges::find(things, thing, &Ref<Component>::Get) != things.end();
}

/// Leaves in `known` those of a kind that are `wanted` and are or have been on the screen.
template <class Kind> void Notice(std::vector<Ref<Component>> &known, auto wanted) {
    // Rebuilt from the scene each time, so what has gone or is no longer wanted drops out, such as
    // a recruit who has joined a squad, while known things off the screen stay.
    std::vector<Ref<Component>> now;
    for (Kind *thing : Scene::Get().FindComponents<Kind>())
        if (wanted(*thing) && (IsOnScreen(PlaceOf(*thing)) || Holds(known, thing)))
            now.emplace_back(thing);
    known = std::move(now);
}

} // namespace

Squad &OwnSquad() {
    if (!Squad::playerSquadInstance)
        throw std::runtime_error("The player's squad has fallen");
    return *Squad::playerSquadInstance;
}

bool IsOnScreen(Vec2 point) { return Camera::Main()->WorldRect().Contains(point); }

void Scout::Look() {
    Notice<Squad>(_enemies, [](const Squad &squad) {
        return squad.fraction == UnitFraction::ENEMY && squad.UnitCount() > 0;
    });
    Notice<Unit>(_recruits, [](const Unit &unit) { return !unit.squad && unit.IsAlive(); });
    Notice<DropIemsOnBreakDurabilityable>(_containers, [](const auto &) { return true; });
    MeasureWays();
}

void Scout::MeasureWays() {
    const WalkGrid &grid = *Ground::Instance()->Grid();
    _steps.assign(grid.CellCount(), -1);
    std::vector<Vec2i> wave;
    const auto reach = [&](Vec2i cell, int steps) {
        if (!grid.Contains(cell) || _steps[grid.IndexOf(cell)] >= 0)
            return;
        _steps[grid.IndexOf(cell)] = steps;
        // A blocked cell gets a count but passes none on, so a thing standing on one can be walked
        // up to, yet no way leads through it. The starting cell spreads even if blocked, or the
        // squad could reach nothing from there.
        if (steps == 0 || !grid.IsBlocked(cell))
            wave.push_back(cell);
    };
    reach(SquadController::CellOf(OwnSquad().CenterSquad()), 0);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // A copy, because reach appends to wave and may move its storage.
        const Vec2i cell = wave[i];
        // Diagonals cost one step like straight moves. The wave runs in order of distance, so the
        // first count a cell gets is its lowest.
        for (const int x : {-1, 0, 1})
            for (const int y : {-1, 0, 1})
                reach({cell.x + x, cell.y + y}, _steps[grid.IndexOf(cell)] + 1);
    }
}

float Scout::WayTo(Vec2 point) const {
    const WalkGrid &grid = *Ground::Instance()->Grid();
    const Vec2i cell = SquadController::CellOf(point);
    if (!grid.Contains(cell) || _steps[grid.IndexOf(cell)] < 0)
        return std::numeric_limits<float>::infinity();
    // Diagonal steps can make the count too short: on cells of size 1, ten of them give 9, but the
    // straight line is about 14.1 and is taken instead.
    return std::max(static_cast<float>(_steps[grid.IndexOf(cell)] - 1) * MapBlock::BLOCK_SCALE,
                    Distance(point, OwnSquad().CenterSquad()));
}

// The cast holds because only Notice<Squad> fills _enemies.
Squad *Scout::Enemy(float within) const { return static_cast<Squad *>(Nearest(_enemies, within)); }

Component *Scout::Nearest(const Things &things, float within) const {
    Component *nearest = nullptr;
    for (Component *thing : things) {
        if (!thing || Holds(_givenUp, thing))
            continue;
        // The limit shrinks to the best way so far. An infinite way is never below it, so
        // unreachable things are passed over.
        if (const float way = WayTo(PlaceOf(*thing)); way < within) {
            within = way;
            nearest = thing;
        }
    }
    return nearest;
}

} // namespace lochos::test

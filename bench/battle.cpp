#include "melee_timing.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace lochos::test {
namespace {

constexpr int SQUAD_SIZE = 30;
/// The same stretch of the fight at every size: a press loosens as it goes on.
constexpr int FRAMES = 500;
constexpr float PAIR_SPACING = 20;

/// Pairs of squads whose slots lie within each other's, so that they never stop pressing. Their
/// health outlasts the measure.
std::vector<Ref<Squad>> Deploy(int soldiers) {
    std::vector<Ref<Squad>> squads;
    for (int pair = 0; pair < soldiers / (2 * SQUAD_SIZE); ++pair) {
        const float x = static_cast<float>(pair) * PAIR_SPACING;
        squads.emplace_back(&SpawnSquad({.position = {x, -3}, .player = pair == 0}));
        squads.emplace_back(
            &SpawnSquad({.side = UnitFraction::ENEMY, .position = {x, 3}, .heading = 180}));
    }
    for (Squad *squad : squads)
        squad->unitStats.health = 1e7F;
    return squads;
}

/// One fixed step and one frame of the whole game, sounds and damage numbers too, without drawing.
void BattleStep(benchmark::State &state) {
    GameStage app;
    const std::vector<Ref<Squad>> squads = Deploy(static_cast<int>(state.range(0)));
    TimeTheMelee(app, squads, state);

    int fighting = 0;
    for (const Squad *squad : squads)
        for (const Unit *unit : squad->Units())
            fighting += unit->Target() || unit->Stanned() ? 1 : 0;
    state.counters["fighting"] = fighting;
}

BENCHMARK(BattleStep)
    ->Arg(60)
    ->Arg(300)
    ->Arg(3000)
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lochos::test

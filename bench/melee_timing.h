#pragma once

#include "battle/squad/squad.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace lochos::test {

/// Sets each squad on the one beside it in the list, lets the melee settle for six seconds, then
/// times one frame of the whole game for each iteration.
inline void TimeTheMelee(GameStage &app, const std::vector<Ref<Squad>> &squads,
                         benchmark::State &state) {
    app.Frames(2);
    for (std::size_t i = 0; i < squads.size(); ++i)
        Attack(*squads[i], *squads[i ^ 1U]);
    app.Seconds(6);

    for ([[maybe_unused]] auto iteration : state)
        app.Frames();
}

} // namespace lochos::test

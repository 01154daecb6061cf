#include "content/hud/squad_panel.h"
#include "data/settings/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include "level/flow/game_manager.h"
#include "melee_timing.h"
#include "support/battle_stage.h"
#include "support/game_stage.h"
#include "ui/effects/pop_up_text_controller.h"
#include "ui/hud/squad_plate_placer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace lochos::test {
namespace {

constexpr int SQUAD_SIZE = 30;
/// Pairs of squads locked in melee, in rows and columns that fill the view at the game's zoom.
constexpr int COLUMNS = 4;
constexpr float ACROSS = 15;
constexpr float UP = 16;
constexpr float ZOOM = 18;
constexpr int FRAMES = 300;

/// A melee as the player sees it: every squad in view with its plate, and each pair's slots within
/// each other's, so that they never stop pressing. Their health outlasts the measure.
std::vector<Ref<Squad>> DeployInView(int soldiers) {
    std::vector<Ref<Squad>> squads;
    const int pairs = soldiers / (2 * SQUAD_SIZE);
    for (int pair = 0; pair < pairs; ++pair) {
        const Vec2 at{static_cast<float>(pair % COLUMNS) * ACROSS,
                      static_cast<float>(pair / COLUMNS) * UP};
        squads.emplace_back(&SpawnSquad(
            {.position = at + Vec2{0, -3}, .player = pair == 0, .dress = AddSquadPanel}));
        squads.emplace_back(&SpawnSquad({.side = UnitFraction::ENEMY,
                                         .position = at + Vec2{0, 3},
                                         .heading = 180,
                                         .dress = AddSquadPanel}));
    }
    for (Squad *squad : squads)
        squad->unitStats.health = 1e7F;
    const int rows = (pairs + COLUMNS - 1) / COLUMNS;
    Camera &camera = *Camera::Main();
    camera.SetOrthographicSize(ZOOM);
    camera.GetNode().SetPosition({static_cast<float>(std::min(pairs, COLUMNS) - 1) * ACROSS / 2,
                                  static_cast<float>(rows - 1) * UP / 2});
    return squads;
}

/// One fixed step and one frame of the whole game, without drawing, over a melee that fills the
/// view, with the damage numbers shown or not: the difference is what the numbers cost, kept
/// apart from each other and from the plates.
void Melee(benchmark::State &state, bool numbers) {
    GameStage app;
    GameManager::Instance()->GetSettings().graphixSettings.ShowDamage = numbers;
    const std::vector<Ref<Squad>> squads = DeployInView(static_cast<int>(state.range(0)));
    TimeTheMelee(app, squads, state);

    int texts = 0;
    for (const WorldText *text :
         PopUpTextController::Instance()->GetNode().GetAllInChildren<WorldText>())
        texts += text->Enabled() ? 1 : 0;
    state.counters["texts"] = texts;
    int plates = 0;
    for (const Squad *squad : squads)
        if (const auto *placer = squad->GetNode().GetInChildren<SquadPlatePlacer>())
            plates += placer->Covers() ? 1 : 0;
    state.counters["plates"] = plates;
}

void MeleeWithDamageNumbers(benchmark::State &state) { Melee(state, true); }
void MeleeWithoutDamageNumbers(benchmark::State &state) { Melee(state, false); }

BENCHMARK(MeleeWithDamageNumbers)->Arg(480)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(MeleeWithoutDamageNumbers)->Arg(480)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lochos::test

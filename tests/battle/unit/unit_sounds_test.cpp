#include "../battle_fixture.h"

#include "engine/audio/audio_source.h"
#include "support/game_stage.h"

namespace lochos::test {
namespace {

auto SoundsPlaying() {
    return std::ranges::count_if(Scene::Get().FindComponents<AudioSource>(),
                                 &AudioSource::IsPlaying);
}

TEST(Footsteps, EveryThirdManIsHeardAndNoneAfterTheHalt) {
    GameStage app;
    Squad &squad = SpawnSquad({.count = 9});
    app.Seconds(1);
    const auto quiet = SoundsPlaying();

    MarchTo(squad, {0, 20});
    app.Seconds(1.5F);
    EXPECT_EQ(SoundsPlaying() - quiet, 3);

    app.Seconds(8);
    // A single step, which is over before its sound is due.
    for (Unit *unit : squad.Units())
        unit->SetRunning(true);
    app.Seconds(1);
    EXPECT_EQ(SoundsPlaying(), quiet);
}

} // namespace
} // namespace lochos::test

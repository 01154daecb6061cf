/*
 * Spawns small squads on a test stage and counts the sounds that play and the heap allocations
 * they cost. The march is measured against a count taken beforehand, while the blows are fought
 * twice in the same way and only the second round is measured.
 */
#include "../battle_fixture.h"
#include "../heap_count.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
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
    // What already sounds in the scene is taken off below, so the count is of footsteps alone: 9
    // men give 3.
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

TEST(BlowSounds, AreHeardWithoutTakingFromTheHeap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "under a sanitizer the pool takes from the general heap";
#endif
    GameStage app;
    const Squad &ours = SpawnSquad({.count = 1});
    const Squad &theirs =
        SpawnSquad({.side = UnitFraction::ENEMY, .position = {0, 50}, .count = 1});
    app.Frames(2);
    Unit &soldier = *ours.Units().front();
    Unit &enemy = *theirs.Units().front();
    // Every blow misses, and one in twenty is heard.
    enemy.stats.attack = -1;
    int heard = 0;
    Mixer::Get().OnPlay.Add(&app, [&heard] { ++heard; });
    const auto fight = [&] {
        // 100 frames of 20 blows make 2000, and one in twenty of them is about 100 heard, well
        // clear of the 50 asked for below.
        for (int frame = 0; frame < 100; ++frame) {
            for (int blow = 0; blow < 20; ++blow)
                soldier.TakeHitFromUnit(enemy);
            app.Frames();
        }
        app.Seconds(2);
    };
    // Every source of the channel has been lent and given back once.
    fight();

    heard = 0;
    long allocations = 0;
    {
        const HeapCount heap;
        fight();
        // Read before the assertions, whose own messages may allocate.
        allocations = heap.Allocations();
    }
    ASSERT_GT(heard, 50);
    EXPECT_EQ(allocations, 0) << "for " << heard << " blows heard";
}

} // namespace
} // namespace lochos::test

/*
 * Plays sounds through SoundManager on the music channel and checks which clips are heard, how
 * loudly and for how long. The fixture builds the common scene, which brings the manager, and
 * reads results straight from the channel's AudioSource components. Because the channel has few
 * sources, the cases turn on who gets one: priority decides between rivals, a queue moves from
 * clip to clip on one source, and a managed sound is tied to a key and a node.
 */
#include "content/common/common_scene.h"
#include "data/settings/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "level/flow/game_manager.h"
#include "support/test_app.h"
#include "ui/sound/sound_manager.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Plays on the music channel, which has three sources.
struct SoundTest : testing::Test {
    static constexpr SoundType MUSIC = SoundType::MUSIC;

    SoundTest() {
        Template("scene", AddCommonScene).Instantiate();
        app.Seconds(1);
    }

    static SoundManager &Sound() { return *SoundManager::Instance(); }
    // The clips loop, so they end only by being stopped or replaced, and the list from Playing()
    // does not depend on clip lengths.
    static SoundManager::ClipSet Loop(const char *name, float volume = 1) {
        return {&AudioClip::Load(name), true, volume};
    }
    static std::vector<AudioSource *> Sources() {
        auto sources = Sound().channels[0]->GetNode().GetAllInChildren<AudioSource>();
        // Idle sources stay in the channel as children, so they are dropped here.
        std::erase_if(sources, [](const AudioSource *source) { return !source->IsPlaying(); });
        return sources;
    }
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const AudioSource *source : Sources())
            names.push_back(source->clip->Name());
        return names;
    }

    test::TestApp app{test::EmptyStage()};
};

TEST_F(SoundTest, AFullChannelGivesWayOnlyToAHigherPriority) {
    const Object soldier;
    Node &place = Node::Create("soldier");
    Sound().PlayManagedSound(&soldier, &place, Loop("walkDirt_1"), MUSIC);
    Sound().PlaySound(Loop("musicLevel"), MUSIC);
    Sound().PlaySound(Loop("musicMarket"), MUSIC);
    // The three sounds above hold all three sources, and an equal priority is not enough to push
    // one out.
    EXPECT_FALSE(Sound().PlaySound(Loop("coins"), MUSIC));

    EXPECT_TRUE(Sound().PlaySound(Loop("death"), MUSIC, 1));
    // The sound that gave way is musicLevel, not the managed walkDirt_1, although that one started
    // earlier.
    EXPECT_THAT(Playing(), UnorderedElementsAre("walkDirt_1", "musicMarket", "death"));
    EXPECT_TRUE(Sound().PlayManagedSound(&place, &place, Loop("charge"), MUSIC, 10000));
    // The newcomer replaces musicMarket and leaves death, which has the higher priority of 1.
    EXPECT_THAT(Playing(), UnorderedElementsAre("walkDirt_1", "charge", "death"));
}

TEST_F(SoundTest, AQueuePlaysOnUntilItsFirstLoopAndOutlivesAnEarlierStop) {
    const AudioClip &first = AudioClip::Load("deathScreen");
    Sound().PlaySound(Loop("musicLevel"), MUSIC);
    // A fade of one second is still running when the queue starts. At 1.1 seconds it must have
    // ended musicLevel without taking the queue along.
    Sound().StopPlayingChannel(MUSIC, 1);
    Sound().PlaySound({{&first}, Loop("deathScreenWind"), Loop("coins")}, MUSIC);
    app.Seconds(1.1F);
    EXPECT_THAT(Playing(), ElementsAre("deathScreen"));
    app.Seconds(first.Length() + 60);
    // The second clip loops, so the queue never moves on to coins, even a minute later.
    EXPECT_THAT(Playing(), ElementsAre("deathScreenWind"));
    Sound().StopPlayingChannel(MUSIC);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, AManagedSoundFollowsItsNodeAndEndsByKeyOrWithTheNode) {
    Node &soldier = Node::Create("soldier");
    Sound().PlayManagedSound(&soldier, &soldier, Loop("walkDirt_1"), MUSIC);
    const AudioSource &source = *Sources().at(0);
    const float full = source.volume;
    soldier.SetPosition({4, 2});
    app.Seconds(0.6F);
    EXPECT_EQ(source.GetNode().Position(), (Vec2{4, 2}));

    Sound().StopPlayingManagedSound(&soldier, MUSIC, 1);
    app.Seconds(0.5F);
    // Half of a one-second fade has passed, so about half the volume is left; the next 0.6 seconds
    // go beyond its end.
    EXPECT_NEAR(source.volume, full / 2, 0.03);
    app.Seconds(0.6F);
    EXPECT_THAT(Playing(), IsEmpty());

    Sound().PlayManagedSound(&soldier, &soldier, Loop("walkDirt_1"), MUSIC);
    // No stop is called this time: the loss of the followed node alone must end the sound.
    soldier.Destroy();
    app.Seconds(0.6F);
    EXPECT_THAT(Playing(), IsEmpty());
}

TEST_F(SoundTest, TheVolumeIsTheProductOfFourFactorsAndFollowsTheSettings) {
    AudioSettings &audio = GameManager::Instance()->GetSettings().audioSettings;
    audio.generalVolume.SetValue(0);
    Sound().PlaySound(std::vector{Loop("musicLevel", 0.5F)}, MUSIC, 0, false, 0.5F);
    // A sound started in silence still takes a source, so that it can be heard once the volume is
    // raised.
    EXPECT_EQ(Sources().at(0)->volume, 0);
    audio.generalVolume.SetValue(0.8F);
    audio.musicVolume.SetValue(0.5F);
    audio.fxVolume.SetValue(0);
    // General 0.8 * music 0.5 * clip 0.5 * call 0.5 = 0.1. The effects volume of 0 has no part in
    // it, or the result would be 0.
    EXPECT_FLOAT_EQ(Sources().at(0)->volume, 0.1F);
}

} // namespace
} // namespace lochos

/*
 * Checks sound without listening to it: how long a source counts as playing, and the volume and
 * pan the mixer works out from its place relative to the listener.
 */
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace lochos {
namespace {

TEST(AudioTest, WithoutADeviceASourcePlaysForItsClipsLengthInRealTime) {
    test::TestApp app;
    // Stops game time, so the source can end only if its clip runs on real time.
    Time::SetScale(0);
    auto &source = Node::Create("source").Add<AudioSource>();
    source.clip = &AudioClip::Load("deathScreen");
    // The clip must be longer than the 0.1 seconds taken off below, or the first check would mean
    // nothing.
    ASSERT_GT(source.clip->Length(), 1);

    source.Play();
    app.Seconds(source.clip->Length() - 0.1F);
    EXPECT_TRUE(source.IsPlaying());
    app.Seconds(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    app.Seconds(source.clip->Length() + 1);
    EXPECT_TRUE(source.IsPlaying());
    // Even a looping source stops once its node is inactive.
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioTest, APositionalSourceFadesWithDistanceAndComesFromItsSide) {
    const test::TestApp app;
    Node &ear = Node::Create("ear");
    ear.SetPosition({100, 0});
    ear.Add<AudioListener>();
    auto &source = Node::Create("source").Add<AudioSource>();
    source.positional = true;
    source.minDistance = 5;
    source.maxDistance = 10;
    const auto levelAt = [&](float x) {
        source.GetNode().SetPosition({x, 0});
        return Mixer::Get().LevelOf(source);
    };

    // The listener is at 100. A distance of 4 is within minDistance and gives full volume, and 10
    // gives 5 / 10 = 0.5. At 20, beyond maxDistance, the result is 0.125, less than the 5 / 20 the
    // same rule would give.
    EXPECT_FLOAT_EQ(levelAt(104).volume, 1);
    EXPECT_FLOAT_EQ(levelAt(110).volume, 0.5F);
    EXPECT_FLOAT_EQ(levelAt(120).volume, 0.125F);
    EXPECT_GT(levelAt(110).pan, 0);
    EXPECT_LT(levelAt(90).pan, 0);
}

} // namespace
} // namespace lochos

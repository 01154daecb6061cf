/*
 * Checks particle systems by their timing, liveness and collisions. Each test configures a system
 * on a node, plays it, and steps the app while callbacks record what happens. Landing particles
 * are fetched, edited and handed back inside the trigger callback, while collisions report the
 * node that was struck.
 */
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

TEST(Particles, EachArrowLandsOnceOnTimeWhateverTheFrameRate) {
    // The results must be the same from 4 ms to 100 ms a frame. A new app for each round starts
    // the clock over.
    for (const float frame : {0.004F, 0.02F, 0.1F}) {
        test::TestApp app;
        Node &volley = Node::Create("Volley");
        volley.SetRotation(90);
        auto &arrows = volley.Add<ParticleSystem>();
        arrows.main = {.duration = 1, .startLifetime = 5, .startSpeedMin = 10, .startSpeedMax = 10};
        arrows.emission.rateOverTime = 21;
        arrows.shape.radius = 2;
        // Landing comes at 0.4 * 5 = 2 seconds, leaving 3. At speed 10 that is 20 units, along -x
        // because the node is turned by 90 degrees.
        arrows.trigger.landAtLifeShare = 0.4F;

        int landed = 0;
        std::vector<Particle> reported;
        arrows.OnParticleTrigger.Add(&app, [&] {
            arrows.GetTriggerParticles(reported);
            for (Particle &arrow : reported) {
                EXPECT_EQ(arrow.velocity, Vec2{});
                EXPECT_NEAR(arrow.remainingLifetime, 3, 0.051);
                EXPECT_LT(Distance(arrow.position, {-20, 0}), 2.01);
                // Kills every third arrow, 7 of 21, which leaves 14. The change reaches the system
                // only through SetTriggerParticles.
                if (++landed % 3 == 0)
                    arrow.remainingLifetime = -1;
            }
            arrows.SetTriggerParticles(reported);
        });
        EXPECT_FALSE(arrows.IsAlive());
        arrows.Play();
        EXPECT_TRUE(arrows.IsAlive());
        // By 4 seconds the last arrow, fired by second 1, has landed and the first has not yet
        // expired at 5. The 2.2 seconds that follow pass the last expiry at 6.
        while (Time::Now() < 4)
            App::Get().Step(frame);
        EXPECT_EQ(landed, 21) << frame;
        EXPECT_EQ(arrows.Particles().size(), 14U);
        app.Seconds(2.2F);
        EXPECT_FALSE(arrows.IsAlive());
    }
}

TEST(Particles, AChildCountsOnlyWhenAskedAndPauseHoldsIt) {
    test::TestApp app;
    auto &parent = Node::Create("Volley").Add<ParticleSystem>();
    auto &child = parent.GetNode().AddChild("Warning").Add<ParticleSystem>();
    child.emission.burst = 1;
    // Play(false) leaves the child unstarted, and the parent has nothing of its own to emit, so
    // nothing is alive.
    parent.Play(false);
    EXPECT_FALSE(parent.IsAlive());
    parent.Play();
    Time::SetScale(0);
    app.Seconds(2);
    EXPECT_TRUE(parent.IsAlive());
    EXPECT_FALSE(parent.IsAlive(false));
}

TEST(Particles, AFastJavelinStrikesTheFirstSolidThingOfItsLayers) {
    test::TestApp app;
    constexpr Layer FOES{5};
    const auto stand = [](std::string name, float x, Layer layer) -> Collider & {
        Node &node = Node::Create(std::move(name));
        node.SetPosition({x, 0});
        node.SetLayer(layer);
        return node.Add<CircleCollider>(0.2F);
    };
    stand("Friend", 2, Layer::DEFAULT);
    stand("Zone", 4, FOES).SetTrigger(true);
    stand("Near", 7, FOES);
    stand("Far", 9, FOES);

    auto &javelins = Node::Create("Volley").Add<ParticleSystem>();
    // The cap cuts the burst of 100 to three, hence three strikes.
    javelins.main.maxParticles = 3;
    javelins.emission.burst = 100;
    // In a hundredth of a second a javelin covers 1 unit, more than twice the width of a 0.4
    // target, so testing end positions alone could miss it.
    javelins.velocityOverLifetime = {100, 0};
    javelins.collision.collidesWith = FOES;
    std::vector<std::string> struck;
    javelins.OnParticleCollision.Add(&app, [&](Node &node) { struck.push_back(node.Name()); });
    javelins.Play();
    app.Seconds(0.5F);
    EXPECT_THAT(struck, testing::ElementsAre("Near", "Near", "Near"));
    EXPECT_FALSE(javelins.IsAlive());
}

} // namespace
} // namespace lochos

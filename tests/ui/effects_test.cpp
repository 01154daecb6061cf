/*
 * Steps two effect components through a TestApp and checks what they leave behind in the scene.
 * RelativeAnimation is judged by the path its node takes past the waypoints,
 * SpriteColorAplhaBlinker by the colours of the renderers it was given. AddAnimation fills in mode
 * and points inside a Template builder, so the component has them before it runs.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "support/test_app.h"
#include "ui/effects/relative_animation.h"
#include "ui/effects/sprite_color_aplha_blinker.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using Mode = RelativeAnimation::Mode;

RelativeAnimation &AddAnimation(Mode mode, int pointCount) {
    return Template("pointer",
                    [=](Node &node) {
                        auto &animation = node.Add<RelativeAnimation>();
                        animation.mode = mode;
                        for (int i = 0; i < pointCount; ++i) {
                            Node &mark = Node::Create("mark");
                            // Waypoint i stands at x = i, so the position read back later is also
                            // the index of the waypoint.
                            mark.SetPosition({static_cast<float>(i), 0});
                            animation.points.push_back({&mark, nullptr, 0.1F, 0.1F});
                        }
                    })
        .Instantiate()
        .Require<RelativeAnimation>();
}

TEST(RelativeAnimationTest, VisitsItsWaypointsInTheOrderOfItsMode) {
    const struct {
        Mode mode;
        int points;
        std::string visits;
    } cases[] = {{Mode::Simple, 3, "012"},
                 {Mode::Loop, 3, "0120120"},
                 {Mode::PingPong, 3, "0121012"},
                 {Mode::PingPong, 1, "0"},
                 {Mode::Loop, 0, "0"}};
    test::TestApp app;
    for (const auto &[mode, points, expected] : cases) {
        Node &node = AddAnimation(mode, points).GetNode();
        std::string visits;
        // Loop and PingPong over three points end at seven visits; the cases that come to rest
        // never get there, and the frame limit ends them.
        for (int frame = 0; frame < 150 && visits.size() < 7; ++frame) {
            app.Frames();
            // Being hidden for a moment must not make it start again.
            if (frame == 20) {
                node.SetActive(false);
                node.SetActive(true);
            }
            const float x = node.Position().x;
            const char at = static_cast<char>('0' + RoundToInt(x));
            // A fractional x means the node is between two marks. A node resting on a mark is
            // counted once, because the same digit is not added twice in a row.
            if (x == std::round(x) && !visits.ends_with(at))
                visits += at;
        }
        EXPECT_EQ(visits, expected);
    }
}

TEST(SpriteColorAplhaBlinkerTest, TintsFromTheFirstColoursAndSkipsWhatIsGone) {
    test::TestApp app;
    auto &flame = Node::Create("flame").Add<SpriteRenderer>();
    auto &shade = Node::Create("shade").Add<SpriteRenderer>();
    auto &spark = Node::Create("spark").Add<SpriteRenderer>();
    flame.SetColor({0.8F, 1, 1, 1});
    auto &blinker = Node::Create("fire").Add<SpriteColorAplhaBlinker>();
    blinker.minAlpha = 0.2F;
    blinker.allRenderers = {{{&spark, &flame}, Colors::GREY, Colors::GREY},
                            {.renderers = {&shade}, .inverseAplha = true}};
    app.Frames();
    // The blinker still lists spark, ahead of flame, so flame changes afterwards only if the dead
    // entry is skipped and the list goes on.
    spark.DestroyImmediate();
    const float firstAlpha = flame.GetColor().a;
    app.Frames(10);

    EXPECT_NE(flame.GetColor().a, firstAlpha);
    // 0.8 tinted by GREY's 0.5 gives 0.4. Tinting the current colour again on each frame would
    // sink towards 0.
    EXPECT_FLOAT_EQ(flame.GetColor().r, 0.4F);
    // The inverse group mirrors alpha within 0.2 to 1, so the pair always adds up to 1.2: with
    // flame at 0.5, shade is at 0.7.
    EXPECT_FLOAT_EQ(flame.GetColor().a + shade.GetColor().a, 1.2F);
}

} // namespace
} // namespace lochos

/*
 * Checks rendering by drawing offscreen and reading back pixels, along with cameras, atlas pages,
 * sprites and tile maps. MountTestAtlas writes a small atlas to disk; the Render fixture opens a
 * window of known size over it, Put places sprites, and At captures a picture and returns the
 * pixel at a world position. Colours are chosen so that one pixel tells which sprite, quarter or
 * detail level was drawn. The tests at the end do without the fixture and check geometry and tile
 * rules without capturing a picture.
 */
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

#include <fstream>

namespace lochos {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// Pixel and not in the unnamed one below.
void PrintTo(const Pixel &pixel, std::ostream *out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel YELLOW{255, 255, 0, 255};

// Allows for rounding in blending and filtering. Alpha is not compared.
MATCHER_P(IsAbout, wanted, "") {
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 &&
           std::abs(arg.b - wanted.b) <= 3;
}

/// Three sprites of 2 by 2 units. "test/square" is white, and green at the second detail level.
/// "test/flag" is red in its upper left quarter and blue elsewhere. "test/dot" is white in the
/// middle and clear around.
void MountTestAtlas() {
    // One folder serves the whole run, as it is static; its files are written again on each call.
    static const test::TempDir folder;
    // Holds three blocks of 16 by 16. The frames below take the inner 12 by 12, so filtering at a
    // sprite's edge meets 2 more pixels of the same picture instead of its neighbour.
    Bitmap page(48, 16);
    for (int row = 0; row < 16; ++row)
        for (int x = 0; x < 16; ++x) {
            page.At(x, row) = WHITE;
            page.At(16 + x, row) = x < 8 && row < 8 ? RED : BLUE;
            page.At(32 + x, row) = x >= 5 && x < 11 && row >= 5 && row < 11 ? WHITE : Pixel{};
        }
    page.SavePng(folder.Path() / "page.png");
    Bitmap(1024, 1024, GREEN).SavePng(folder.Path() / "large.png");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Mount reads it. In "test/trimmed" only the upper right quarter of a 4 by 4 sprite has
    // content, measured from a pivot in the lower left corner.
    std::ofstream(folder.Path() / "atlas.json") << R"({"sprites": {
        "test/square": {"size": [2, 2], "pivot": [0.5, 0.5], "content": [0, 0, 1, 1], "frames": [
            {"page": "page.png", "rect": [2, 2, 12, 12]},
            {"page": "large.png", "rect": [2, 2, 24, 24]}]},
        "test/flag": {"size": [2, 2], "pivot": [0.5, 0.5], "content": [0, 0, 1, 1], "frames": [
            {"page": "page.png", "rect": [18, 2, 12, 12]}]},
        "test/dot": {"size": [2, 2], "pivot": [0.5, 0.5], "content": [0, 0, 1, 1], "frames": [
            {"page": "page.png", "rect": [34, 2, 12, 12]}]},
        "test/trimmed": {"size": [4, 4], "pivot": [0, 0], "content": [0.5, 0.5, 1, 1], "frames": [
            {"page": "page.png", "rect": [18, 2, 12, 12]}]}}})";
    Atlas::Mount(folder.Path());
}

/// Draws whatever the test says.
struct Sketch : Drawable {
    explicit Sketch(std::function<void(DrawList &)> draw) : draw(std::move(draw)) {}
    void Draw(DrawList &list) override { draw(list); }
    std::function<void(DrawList &)> draw;
};

/// A screen of 200 by 100 pixels that shows 20 by 10 units around the origin.
class Render : public testing::Test {
protected:
    Render() {
        MountTestAtlas();
        // The size is half the height in units: 10 units over 100 pixels, so 10 pixels to a unit.
        camera.SetOrthographicSize(5);
    }

    static SpriteRenderer &Put(std::string_view key, Vec2 at, Color color = {},
                               Node *parent = nullptr) {
        Node &node = parent ? parent->AddChild("Sprite") : Node::Create("Sprite");
        node.SetLocalPosition(at);
        auto &sprite = node.Add<SpriteRenderer>(Sprite::Find(key));
        sprite.SetColor(color);
        return sprite;
    }

    // Draws a new picture on each call, so a change made just before is seen. Screen points count
    // from the bottom and bitmap rows from the top: world (2.5, 2.5) is screen (125, 75), which is
    // column 125, row 24.
    Pixel At(Vec2 world) const {
        const Bitmap picture = Renderer::Get().Capture();
        const Vec2 point = camera.WorldToScreenPoint(world);
        return picture.At(static_cast<int>(point.x),
                          picture.height - 1 - static_cast<int>(point.y));
    }

    // Declared before the camera, since members are built in this order and the camera's node is
    // created in the running app.
    test::TestApp app{{.display = DisplayMode::Offscreen, .windowSize = {200, 100}}};
    Camera &camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(Render, SpritesArePlacedTurnedFlippedAndTinted) {
    auto &flag = Put("test/flag", {3, 2});
    EXPECT_EQ(At({2.5F, 2.5F}), RED);
    EXPECT_EQ(At({2.5F, 1.5F}), BLUE);
    EXPECT_EQ(At({1.8F, 2.5F}), BLACK);

    // A quarter turn counterclockwise carries the red quarter from upper left to lower left.
    // Upright then cancels the turn, and the flip puts red at the upper right.
    flag.GetNode().SetRotation(90);
    EXPECT_EQ(At({2.5F, 1.5F}), RED);
    flag.SetUpright(true);
    flag.SetFlip(true, false);
    EXPECT_EQ(At({3.5F, 2.5F}), RED);

    Put("test/square", {3, 2}, Colors::GREEN.WithAlpha(0.5F));
    // Half green over red leaves about half of each.
    EXPECT_THAT(At({3.5F, 2.5F}), IsAbout(Pixel{127, 128, 0}));

    Put("test/trimmed", {-8, -4});
    // This point is within the sprite's full size but outside its content, which begins 2 units
    // from the pivot at (-6, -2).
    EXPECT_EQ(At({-7, -3}), BLACK);
    EXPECT_EQ(At({-5.5F, -0.5F}), RED);
}

TEST_F(Render, SoftEdgesHaveNoDarkFringe) {
    camera.SetBackground(Colors::WHITE);
    // Scaling by 5 stretches the dot's edge over many pixels. White on white must stay white; a
    // dark ring would mean that the colour of the clear pixels had bled in.
    Put("test/dot", {}).GetNode().SetLocalScale({5, 5});
    EXPECT_THAT(Renderer::Get().Capture().pixels, testing::Each(IsAbout(WHITE)));
}

TEST_F(Render, SortsByLayerOrderDepthAndAge) {
    auto &red = Put("test/square", {}, Colors::RED);
    auto &green = Put("test/square", {}, Colors::GREEN);
    // Switching off and on must not make red count as newer, so green, created later, stays on
    // top. Each step below then overrules the one before: depth beats age, order beats depth, and
    // layer beats order.
    red.SetEnabled(false);
    red.SetEnabled(true);
    EXPECT_EQ(At({}), GREEN);
    red.GetNode().SetLocalDepth(-1);
    EXPECT_EQ(At({}), RED);
    green.SetSortingOrder(1);
    EXPECT_EQ(At({}), GREEN);
    red.SetSorting(SortingLayer::Canopy, -5);
    EXPECT_EQ(At({}), RED);
}

TEST_F(Render, AGroupSortsAsOneWhileEnabled) {
    Node &soldier = Node::Create("Soldier");
    auto &group = soldier.Add<SortingGroup>();
    // Order 5 counts only against the sibling while the group is enabled, so green with order 2
    // covers both. Without the group, 5 competes with 2 directly and red wins.
    Put("test/square", {1, 0}, Colors::RED, &soldier).SetSortingOrder(5);
    Put("test/square", {2, 0}, Colors::BLUE, &soldier);
    Put("test/square", {}, Colors::GREEN).SetSortingOrder(2);
    EXPECT_EQ(At({0.5F, 0}), GREEN);
    EXPECT_EQ(At({1.5F, 0}), RED);
    group.SetEnabled(false);
    EXPECT_EQ(At({0.5F, 0}), RED);
}

TEST_F(Render, CullingFollowsParentsAndLayersAndBatchesWhatIsLeft) {
    Node &parent = Node::Create("Far away");
    parent.SetPosition({100, 0});
    // The children stay at the parent's origin, so only the parent's move takes them out of view
    // and back. The last one, i = 49, is a white square and ends up on top.
    for (int i = 0; i < 50; ++i)
        Put(i % 2 ? "test/square" : "test/flag", {}, {}, &parent);
    app.Frames();
    EXPECT_EQ(At({}), BLACK);
    EXPECT_EQ(Renderer::Get().Stats().drawables, 0);

    parent.SetPosition({});
    app.Frames(2);
    EXPECT_EQ(At({}), WHITE);
    // Both sprites come from page.png, which lets all 50 go out in one call.
    EXPECT_EQ(Renderer::Get().Stats().drawCalls, 1);

    camera.SetCullingMask(Layer{3});
    // Child 0 is a flag, and the only one left on a layer the camera shows.
    parent.Child(0).SetLayer(Layer{3});
    EXPECT_EQ(At({0.5F, 0}), BLUE);
    parent.DestroyImmediate();
    EXPECT_EQ(At({}), BLACK);
}

TEST_F(Render, AMaskCutsOnlyThoseThatHeedIt) {
    Put("test/square", {}, Colors::RED).GetNode().SetLocalScale({10, 5});
    auto &canopy = Put("test/square", {}, Colors::GREEN);
    canopy.GetNode().SetLocalScale({10, 5});
    canopy.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    Put("test/square", {2, 2}, Colors::BLUE);
    Node &mask = Node::Create("Mask");
    mask.SetPosition({3, 1});
    // The mask covers 6 by 6 units around (3, 1), but its white middle only x 1.5 to 4.5 and y
    // -0.5 to 2.5. Hence (5.5, 1) counts as outside: the picture's alpha cuts, not its rectangle.
    mask.SetLocalScale({3, 3});
    mask.Add<SpriteMask>(Sprite::Find("test/dot"));

    EXPECT_EQ(At({3.8F, 0.2F}), RED);
    // Blue lies in the hole too, but was never told to heed masks.
    EXPECT_EQ(At({2.5F, 1.5F}), BLUE);
    for (const Vec2 outside : {Vec2{5.5F, 1}, {-5, 1}, {8, 1}, {3, 4.5F}, {3, -4}})
        EXPECT_EQ(At(outside), GREEN) << outside.x << ", " << outside.y;
    mask.SetActive(false);
    EXPECT_EQ(At({3.8F, 0.2F}), GREEN);
}

TEST_F(Render, LinesClipsPartsAndAdditiveBlend) {
    auto &line = Node::Create("Line").Add<LineRenderer>();
    line.SetWidth(1);
    line.SetPositions(std::array{Vec2{-8, -3}, Vec2{-4, -3}, Vec2{-4, 3}});
    Node::Create("Sketch").Add<Sketch>([](DrawList &list) {
        // The top quarter of the trimmed sprite is stretched over 8 by 2 units. Its left half has
        // no content, so x 0 to 4 stays empty; then come red from 4 to 6 and blue from 6 to 8.
        list.AddSpritePart(Sprite::Find("test/trimmed"), {{0, 0.75F}, {1, 1}}, {{0, -4}, {8, -2}},
                           {}, {});
        list.AddQuad(nullptr, {{0, 0}, {4, 4}}, {}, {}, {}, Colors::RED);
        list.PushClip({{0, 0}, {2, 4}});
        // Nested clips intersect, leaving x 0 to 2 and y 2 to 4. Only there is green added to red,
        // giving yellow.
        list.PushClip({{0, 2}, {4, 4}});
        list.SetBlend(Blend::Additive);
        list.AddQuad(nullptr, {{0, 0}, {4, 4}}, {}, {}, {}, Colors::GREEN);
    });
    EXPECT_EQ(At({-6, -3.3F}), WHITE);
    EXPECT_EQ(At({-3.7F, -3.3F}), WHITE) << "the corner is filled";
    EXPECT_EQ(At({-6, -2.2F}), BLACK);
    EXPECT_EQ(At({1, 3}), YELLOW);
    EXPECT_EQ(At({3, 3}), RED);
    EXPECT_EQ(At({1, 1}), RED);
    EXPECT_EQ(At({3, -3}), BLACK);
    EXPECT_EQ(At({5, -3}), RED);
    EXPECT_EQ(At({7, -3}), BLUE);
}

TEST_F(Render, ATargetDrawnForOneUnseenFrameKeepsItsPicture) {
    auto &flag = Put("test/flag", {100, 100});
    const auto map = std::make_shared<RenderTarget>(32, 32);
    auto &overview = Node::Create("Overview").Add<Camera>();
    overview.GetNode().SetPosition({100, 100});
    overview.SetOrthographicSize(2);
    overview.SetBackground(Colors::CLEAR);
    overview.SetTarget(map);
    // The only frame in which the overview camera draws into map. Afterwards the camera gets
    // another target and the flag is destroyed, so whatever shows below was kept in map.
    app.Frames();
    overview.SetTarget(std::make_shared<RenderTarget>(32, 32));
    flag.GetNode().Destroy();
    app.Frames(3);

    camera.SetBackground(Colors::GREEN);
    Node::Create("Picture").Add<Sketch>([&map](DrawList &list) {
        // The corners of the texture are given with y reversed, which shows the target upright.
        // Its 4 units fill 8, so the flag spans -2 to 2 and (3, 3) shows the green background
        // through the clear part.
        list.AddQuad(map.get(), {{-4, -4}, {4, 4}}, {0, 1}, {1, 0}, {}, {});
    });
    EXPECT_EQ(At({-1, 1}), RED);
    EXPECT_EQ(At({-1, -1}), BLUE);
    EXPECT_EQ(At({3, 3}), GREEN);
}

TEST_F(Render, CamerasDrawInTheirViewportsByDepth) {
    auto &inset = Node::Create("Inset").Add<Camera>();
    // The lower right quarter of the window, pixels 100 to 200 by 0 to 50, whose middle is (150,
    // 25).
    inset.SetViewport({{0.5F, 0}, {1, 0.5F}});
    inset.SetBackground(Colors::BLUE);
    EXPECT_EQ(At({5, -2}), BLUE);
    EXPECT_EQ(At({5, 2}), BLACK);
    EXPECT_EQ(inset.WorldToScreenPoint({}), (Vec2{150, 25}));
    // The camera with the lower depth draws first, so the main camera's background now covers the
    // inset.
    inset.SetDepth(-1);
    EXPECT_EQ(At({5, -2}), BLACK);
}

TEST_F(Render, TilesMeetWithoutSeamsAndMayOverhangIntoView) {
    Node &node = Node::Create("Ground");
    node.Add<TilemapRenderer>();
    auto &map = node.Add<Tilemap>(2.0F);
    const auto white = std::make_shared<Tile>(Sprite::Find("test/square"));
    for (int y = -8; y < 8; ++y)
        for (int x = -8; x < 8; ++x)
            map.SetTile({x, y}, white);
    // An odd offset and about 11.6 pixels to a unit keep tile borders off pixel borders, where a
    // seam would show. Every pixel must be exactly white.
    camera.GetNode().SetPosition({0.37F, -0.81F});
    camera.SetOrthographicSize(4.3F);
    EXPECT_THAT(Renderer::Get().Capture().pixels, testing::Each(WHITE));

    camera.GetNode().SetPosition({100, 0});
    map.SetTile({57, 0}, std::make_shared<Tile>(Sprite::Find("test/flag")));
    // Cell 57 begins at x = 114, beyond the view's right edge near 108.6. Enlarged ten times
    // around its centre at 115, the tile reaches back to 105, so culling by cell alone would lose
    // it.
    map.SetTransformMatrix({57, 0}, Affine::From({}, 0, {10, 10}));
    EXPECT_EQ(At({107, 3}), RED);
}

TEST_F(Render, PagesFollowTheWindowAndLeaveWhenUnused) {
    Put("test/square", {});
    // Placing a sprite loads nothing; its page comes in with the first drawing.
    EXPECT_EQ(Atlas::LoadedPageCount(), 0);
    EXPECT_EQ(At({}), WHITE);
    // The same 10 units now take 1080 pixels, and the sprite changes to its second frame on
    // large.png.
    Window::Get().Resize(400, 1080);
    EXPECT_EQ(At({}), GREEN);
    // The page just drawn survives the first call. With no drawing in between, the second call
    // lets it go, and the next capture has to load it again.
    Atlas::FreeUnusedPages();
    EXPECT_EQ(Atlas::LoadedPageCount(), 1);
    Atlas::FreeUnusedPages();
    EXPECT_EQ(Atlas::LoadedPageCount(), 0);
    EXPECT_EQ(At({}), GREEN);
}

TEST(Camera, ConvertsPointsAtAnySizeAndIsMainBeforeItIsEnabled) {
    const test::TestApp app;
    EXPECT_EQ(Camera::Main(), nullptr);
    Node &node = Node::Create("Camera");
    node.SetTag(std::string(Camera::MAIN_TAG));
    node.SetPosition({50, 20});
    auto &camera = node.Add<Camera>();
    // The tag alone makes it the main camera, even while it is disabled.
    camera.SetEnabled(false);
    camera.SetOrthographicSize(10);
    EXPECT_EQ(Camera::Main(), &camera);

    // 20 units fill 720 pixels, 36 to a unit: one unit right of the centre at 640 is 676, and ten
    // units up is the top edge. After the resize it is 50 to a unit.
    EXPECT_EQ(camera.WorldToScreenPoint({51, 30}), (Vec2{676, 720}));
    Window::Get().Resize(1000, 1000);
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 750}), (Vec2{40, 25}));
}

TEST(Sprite, HasItsSizeWithoutGraphicsAndAnUnknownKeyIsNamed) {
    const test::TestApp app;
    MountTestAtlas();
    // The content is the upper half of 4 units each way, measured from the pivot, so it runs from
    // 2 to 4.
    EXPECT_EQ(Sprite::Find("test/trimmed").Bounds(), (Rect{{2, 2}, {4, 4}}));
    Atlas::Preload("test/");
    EXPECT_EQ(Atlas::LoadedPageCount(), 0);
    EXPECT_THAT([] { Sprite::Find("test/nothing"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("test/nothing")));
}

TEST(RuleTile, TurnsAndMirrorsItsSpriteToFitAndFollowsItsNeighbours) {
    const test::TestApp app;
    MountTestAtlas();
    const Sprite flag = Sprite::Find("test/flag");
    const auto road = std::make_shared<RuleTile>();
    road->defaultSprite = Sprite::Find("test/dot");

    using Match = TilingRule::Match;
    struct Case {
        const char *pattern;
        Match match;
        /// The one neighbour in the pattern, and the one on the map.
        Vec2 drawn;
        Cell met;
    };
    // Patterns list three rows from the top. The first has its neighbour above, at (0, 1); with
    // the map's neighbour at (-1, 0) the rule must turn by 90 degrees. MirrorX negates x and
    // MirrorY negates y.
    for (const Case &c : {Case{"?#? .#. ?.?", Match::Rotated, {0, 1}, {-1, 0}},
                          Case{"?#? .#. ?.?", Match::Rotated, {0, 1}, {0, -1}},
                          Case{"?#? .#. ?.?", Match::Rotated, {0, 1}, {1, 0}},
                          Case{"..# .#. ...", Match::MirrorX, {1, 1}, {-1, 1}},
                          Case{"..# .#. ...", Match::MirrorY, {1, 1}, {1, -1}}}) {
        road->tilingRules = {TilingRule::FromPattern(c.pattern, {flag}, c.match)};
        auto &map = Node::Create("Map").Add<Tilemap>();
        map.SetTile({0, 0}, road);
        // Placed after the centre tile, so the centre has to be worked out again when a neighbour
        // appears.
        map.SetTile(c.met, road);
        EXPECT_EQ(map.GetTileData({0, 0}).sprite, flag);
        EXPECT_EQ(map.GetTransformMatrix({0, 0}).Point(c.drawn),
                  (Vec2{static_cast<float>(c.met.x), static_cast<float>(c.met.y)}));
        // A plain tile does not satisfy the '#', which asks for the same rule tile, so the default
        // sprite returns.
        map.SetTile(c.met, std::make_shared<Tile>());
        EXPECT_EQ(map.GetTileData({0, 0}).sprite, road->defaultSprite);
    }
    EXPECT_THROW(TilingRule::FromPattern("##", {}), std::invalid_argument);
}

TEST(Tilemap, KeepsAHandSetTransformThroughGrowthAndRefresh) {
    const test::TestApp app;
    auto &map = Node::Create("Map").Add<Tilemap>();
    const Affine turn = Affine::From({}, 90);
    map.SetTile({0, 0}, std::make_shared<Tile>());
    map.SetTransformMatrix({0, 0}, turn);
    // Lies far outside the cells used so far, so the map must grow without losing the turn set at
    // the origin.
    map.SetTile({-20, 30}, std::make_shared<RuleTile>());
    map.SetTransformMatrix({-20, 30}, turn);
    map.RefreshAllTiles();
    EXPECT_EQ(map.GetTransformMatrix({0, 0}), turn);
    EXPECT_EQ(map.GetTransformMatrix({-20, 30}), Affine{}) << "a rule tile locks its own";
    // Columns -20 to 0, both included.
    EXPECT_EQ(map.Bounds().Width(), 21);

    auto &copy = Node::Create("Copy").Add<Tilemap>();
    copy.CopyFrom(map);
    // The copy has its own cells: clearing one leaves the source solid.
    copy.SetTile({0, 0}, nullptr);
    EXPECT_TRUE(map.IsSolid({0, 0}));
    EXPECT_FALSE(copy.IsSolid({0, 0}));
    EXPECT_TRUE(copy.IsSolid({-20, 30}));
}

} // namespace
} // namespace lochos

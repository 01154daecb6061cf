/*
 * Checks bodies, colliders, contact callbacks and spatial queries in a running physics world. A
 * Walker pushes its body on each fixed step and writes contacts into a journal, so a test can
 * compare the whole sequence of events as one string. The fixture supplies walkers, a wall and
 * tile maps, and its app advances the simulation. Most expected positions follow from one rule:
 * speed settles at push divided by damping, and a body rests half a unit from a face.
 */
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/tilemap_collider.h"
#include "engine/render/tilemap.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

constexpr Layer GHOSTS{1};

/// A round body that pushes steadily, and notes what it touches.
struct Walker : Component, ContactListener, TriggerListener, TriggerStayListener {
    void OnFixedStep() override {
        auto &body = GetNode().Require<RigidBody>();
        // Multiplying by mass makes push an acceleration. With the damping of 8 set in AddWalker,
        // a push of 32 settles at a speed of 4.
        body.AddForce(push * body.Mass());
    }
    void OnContactBegin(const Contact &contact) override {
        // A disabled contact is one that lets the body through, as with a one-way wall.
        Note(contact.enabled ? "hit" : "pass", contact.other);
        // Runs after the note is written, because the handler may destroy the other collider's
        // node.
        if (onHit)
            onHit(contact.other);
    }
    void OnContactEnd(const Contact &contact) override { Note("part", contact.other); }
    void OnTriggerEnter(Collider &other) override { Note("enter", other); }
    void OnTriggerExit(Collider &other) override { Note("exit", other); }
    void OnTriggerStay(Collider &) override { ++stays; }

    void Note(const std::string &what, const Collider &other) {
        journal += what + " " + other.GetNode().Name() + ";";
    }
    Vec2 Position() const { return GetNode().Position(); }

    Vec2 push;
    std::string journal;
    int stays = 0;
    std::function<void(Collider &)> onHit;
};

struct PhysicsTest : testing::Test {
    static Walker &AddWalker(Vec2 position, Vec2 push = {}) {
        Node &node = Node::Create("walker");
        node.SetPosition(position);
        node.Add<RigidBody>().SetLinearDamping(8);
        node.Add<CircleCollider>(0.5F);
        auto &walker = node.Add<Walker>();
        walker.push = push;
        return walker;
    }
    /// Its faces are at y = 4 and y = 6.
    static BoxCollider &AddWall() {
        return Node::Create("wall").Add<BoxCollider>(Vec2{20, 2}, Vec2{0, 5});
    }
    /// Rows of '#' from the top down, with the lower left corner at the origin.
    static TilemapCollider &AddTiles(const std::vector<std::string> &rows) {
        Node &node = Node::Create("tiles");
        auto &map = node.Add<Tilemap>(5.0F);
        const auto tile = std::make_shared<Tile>();
        // Cell y counts upwards while the rows are listed from the top, so y = 0 reads the last
        // row. The rows must be equally long, as the width is taken from rows[y] and the character
        // from the mirrored row.
        for (int y = 0; y < std::ssize(rows); ++y)
            for (int x = 0; x < std::ssize(rows[y]); ++x)
                if (rows[rows.size() - 1 - y][x] == '#')
                    map.SetTile({x, y}, tile);
        return node.Add<TilemapCollider>();
    }

    test::TestApp app;
};

TEST_F(PhysicsTest, SpeedSettlesAtPushOverDampingWhateverTheMass) {
    // Starting at x = 0, 3 and 90 keeps the bodies apart. The NAN force must be ignored, or it
    // would spoil the motion for good.
    for (const float mass : {0.0F, 1.0F, 30.0F}) {
        auto &body = AddWalker({mass * 3, 0}, {0, 32}).GetNode().Require<RigidBody>();
        body.SetMass(mass);
        body.AddForce({NAN, 0});
        app.Seconds(2);
        EXPECT_NEAR(body.Velocity().y, 4, 0.01) << mass;
    }
}

TEST_F(PhysicsTest, EvenAHurledBodyStopsAtAWallUntilItsLayerNoLongerMeetsIt) {
    AddWall();
    // A push of 5000 tends to a speed of 625, enough to leap a wall 2 units thick in a single
    // step. The centre must still stop at 4 - 0.5 = 3.5.
    Walker &walker = AddWalker({}, {0, 5000});
    app.Seconds(1);
    EXPECT_NEAR(walker.Position().y, 3.5, 0.05);

    walker.push = {0, 32};
    // Changing the layer alone ends nothing and adds no second hit; the contact parts once the two
    // layers are set not to collide.
    walker.GetNode().SetLayer(GHOSTS);
    app.Frames(2);
    Physics::SetLayersCollide(GHOSTS, Layer::DEFAULT, false);
    app.Seconds(2);
    EXPECT_GT(walker.Position().y, 7);
    EXPECT_EQ(walker.journal, "hit wall;part wall;");
}

TEST_F(PhysicsTest, AHandlerMayDestroyAndCreateBodies) {
    const Ref<Collider> wall = &AddWall();
    // Both walkers reach the wall side by side. The first handler to run removes it, so the other
    // walker gets no hit, and the joint journal holds a single pair. The parting note still reads
    // the wall's name, so the node must be readable during that call.
    Walker &first = AddWalker({-2, 0}, {0, 32});
    Walker &second = AddWalker({2, 0}, {0, 32});
    first.onHit = second.onHit = [](Collider &other) {
        other.GetNode().DestroyImmediate();
        AddWalker({50, 50});
    };
    app.Seconds(3);
    EXPECT_FALSE(wall);
    EXPECT_EQ(first.journal + second.journal, "hit wall;part wall;");
    EXPECT_GT(std::min(first.Position().y, second.Position().y), 7);
}

TEST_F(PhysicsTest, AConcaveTriggerIsEnteredOnceForEachArmAndLeftWhenDestroyed) {
    // A U shape with arms at x 0 to 3 and 7 to 10, joined by a floor 1 unit high. A walker at y =
    // 3 passes above the floor and so leaves the zone between the arms.
    auto &zone = Node::Create("zone").Add<PolygonCollider>(
        std::vector<Vec2>{{0, 0}, {0, 6}, {3, 6}, {3, 1}, {7, 1}, {7, 6}, {10, 6}, {10, 0}});
    zone.SetTrigger(true);
    EXPECT_TRUE(zone.OverlapPoint({1, 5}));
    EXPECT_FALSE(zone.OverlapPoint({5, 5}));

    Walker &walker = AddWalker({-2, 3}, {32, 0});
    ASSERT_TRUE(app.RunUntil([&] { return walker.Position().x > 8; }));
    const int stays = walker.stays;
    // Each of these frames brings exactly one stay. Destroying the zone then has to deliver the
    // last exit.
    app.Frames(3);
    EXPECT_EQ(walker.stays, stays + 3);
    zone.DestroyImmediate();
    EXPECT_EQ(walker.journal, "enter zone;exit zone;enter zone;exit zone;");
}

TEST_F(PhysicsTest, AOneWayWallStopsOnlyWhatComesAtItsFace) {
    AddWall().GetNode().Add<OneWayEffector>();
    // Coming from below it passes through; the one from above lands on the upper face, at 6 + 0.5.
    const Walker &fromBehind = AddWalker({-3, 0}, {0, 32});
    const Walker &fromFront = AddWalker({3, 10}, {0, -32});
    app.Seconds(3);
    EXPECT_EQ(fromBehind.journal, "pass wall;part wall;");
    EXPECT_EQ(fromFront.journal, "hit wall;");
    EXPECT_NEAR(fromFront.Position().y, 6.5, 0.05);
}

TEST_F(PhysicsTest, TileOutlinesAreSmoothAndTight) {
    // The slider runs under the bottom row, across cell borders at 5, 10, 15 and 20, and must not
    // catch on them. The prisoner is in the room from (5, 5) to (30, 10), whose upper right corner
    // is closed only by two cells touching diagonally.
    AddTiles({"######.", //
              "#.....#", //
              "#######"});
    const Walker &slider = AddWalker({1, -0.6F}, {32, 200});
    const Walker &prisoner = AddWalker({8, 7}, {64, 20});
    app.Seconds(6);
    // Speed builds up as 4 * (1 - e^(-8t)), which costs 1/8 of a second of travel: 1 + 4 * 5.875 =
    // 24.5.
    EXPECT_NEAR(slider.Position().x, 1 + 4 * (6 - 1 / 8.0), 0.2);
    EXPECT_EQ(slider.journal, "hit tiles;");
    EXPECT_LT(Distance(prisoner.Position(), {29.5F, 9.5F}), 0.1);
}

TEST_F(PhysicsTest, ATileTriggerCoversExactlyItsCells) {
    const std::vector<std::string> rows{"##.#", "####", ".##."};
    TilemapCollider &zone = AddTiles(rows);
    zone.SetTrigger(true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(zone.OverlapPoint(Vec2(x + 0.5F, y + 0.5F) * 5), rows[2 - y][x] == '#');
}

TEST_F(PhysicsTest, QueriesFindTheNearestOnTheirLayersWhereItIsNow) {
    Collider &wall = AddWall();
    Node &walker = AddWalker({40, 40}).GetNode();
    walker.SetLayer(GHOSTS);
    // No step runs after this move, so the queries must see the new place at once.
    walker.SetPosition({0, 2});

    // The walker's lower edge is at 2 - 0.5 = 1.5. A line of no length, below, hits nothing.
    EXPECT_NEAR(Physics::Linecast({}, {0, 10}, {})->point.y, 1.5, 0.01);
    EXPECT_EQ(Physics::Linecast({}, {0, 10}, Layer::DEFAULT)->collider, &wall);
    EXPECT_FALSE(Physics::Linecast({}, {}, {}));
    // The circle touches the wall when its centre is at 4 - 1 = 3, so 0.3 of the way. A cast that
    // starts in contact gives 0. The box, turned by 90 degrees, reaches 2 ahead and stops at 0.2.
    EXPECT_NEAR(Physics::CircleCast({5, 0}, {5, 10}, 1, {})->fraction, 0.3, 0.01);
    EXPECT_EQ(Physics::CircleCast({5, 4}, {5, -10}, 1, {})->fraction, 0);
    EXPECT_NEAR(Physics::BoxCast({5, 0}, {5, 10}, {4, 1}, 90, {})->fraction, 0.2, 0.01);
    // Upright, the box starts at x = 0.9, clear of the walker's edge at 0.5; turned, it spans 0 to
    // 2.
    EXPECT_FALSE(Physics::OverlapBox({1, 2}, {0.2F, 2}, 0, {}));
    EXPECT_TRUE(Physics::OverlapBox({1, 2}, {0.2F, 2}, 90, {}));

    std::vector<Collider *> found;
    Physics::OverlapCircleAll({0, 3}, 2, {}, found);
    EXPECT_EQ(found.size(), 2);
    wall.SetTrigger(true);
    // Tripling the scale lifts the walker's top from 2.5 to 3.5, just into a circle that begins at
    // 3.4. The list is refilled, not extended, so the earlier wall is gone.
    walker.SetLocalScale({3, 3});
    Physics::OverlapCircleAll({0, 4.2F}, 0.8F, {LayerMask::All(), QueryFilter::Triggers::Ignore},
                              found);
    EXPECT_THAT(found, testing::ElementsAre(walker.Get<Collider>()));
}

TEST_F(PhysicsTest, ShapesThatHaveNoAreaAreLeftOut) {
    Node &node = Node::Create("flat");
    // Three points on one line with a repeat, a box of no width and an edge of no length: all lie
    // within the query circle, yet none may be found.
    node.Add<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}, {2, 0}});
    node.Add<BoxCollider>(Vec2{0, 3});
    node.Add<EdgeCollider>(std::vector<Vec2>{{1, 1}, {1, 1}});
    app.Frames();
    EXPECT_FALSE(Physics::OverlapCircle({}, 5, {}));
}

TEST_F(PhysicsTest, DrawingShowsABodyBetweenItsStepsAndLeavesItAsItWas) {
    const Walker &walker = AddWalker({}, {32, 0});
    app.Seconds(1);
    const float before = walker.Position().x;
    app.Frames();
    const float after = walker.Position().x;

    // Drawing temporarily moves nodes to a point between the last two steps. EndDrawing must put
    // back the exact position, or the next step would start from the blended one.
    PhysicsWorld::Get().BeginDrawing(0.25F);
    EXPECT_FLOAT_EQ(walker.Position().x, Lerp(before, after, 0.25F));
    PhysicsWorld::Get().EndDrawing();
    EXPECT_EQ(walker.Position().x, after);
}

} // namespace
} // namespace lochos

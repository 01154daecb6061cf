/*
 * Times one Box2D step of a crowd in which opposing formations push through each other. Bodies are
 * made once, then each step applies a fresh force to every body before solving, since Box2D clears
 * forces after a step. A hundred untimed steps let the crowd close up first.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

namespace {

constexpr int FILES = 10;
constexpr int RANKS = 3;
constexpr float STEP = 0.02F;

struct Soldier {
    b2Body *body;
    b2Vec2 slot;
};

/// Pairs of 10-by-3 formations whose slots overlap, so that they never stop pressing.
std::vector<Soldier> MakeFormations(b2World &world, int count) {
    b2CircleShape circle;
    circle.m_radius = 0.42F;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.linearDamping = 8;
    definition.fixedRotation = true;
    definition.allowSleep = false;

    std::vector<Soldier> soldiers;
    for (int i = 0; i < count; ++i) {
        // Body 47 is in formation 1, so its side is -1, its rank 1 and its file 7. It starts at
        // (6.9, -1.5) and is drawn to (7, 1.5), among the starting places of the formation
        // opposite.
        const int formation = i / (FILES * RANKS);
        const int pair = formation / 2;
        const float side = formation % 2 == 0 ? 1 : -1;
        const int rank = i / FILES % RANKS;
        const float x = static_cast<float>(pair * 2 * FILES + i % FILES);
        const float y = static_cast<float>(rank) + 0.5F;

        definition.position.Set(x + 0.1F * side, y * side);
        b2Body *body = world.CreateBody(&definition);
        body->CreateFixture(&circle, 1);
        soldiers.push_back({body, {x, (y - RANKS) * side}});
    }
    return soldiers;
}

void BarePhysicsStep(benchmark::State &state) {
    b2World world({0, 0});
    const std::vector<Soldier> soldiers = MakeFormations(world, static_cast<int>(state.range(0)));
    const auto step = [&] {
        for (const Soldier &soldier : soldiers) {
            b2Vec2 push = soldier.slot - soldier.body->GetPosition();
            push.Normalize();
            // Scaling by mass gives an acceleration of 35 whatever the body weighs. Against a
            // damping of 8, a free body levels off near 35 / 8, about 4.4 units a second.
            soldier.body->ApplyForceToCenter(35 * soldier.body->GetMass() * push, true);
        }
        world.Step(STEP, 8, 3);
    };

    for (int i = 0; i < 100; ++i)
        step();
    for ([[maybe_unused]] auto iteration : state)
        step();
    state.counters["contacts"] = world.GetContactCount();
}

BENCHMARK(BarePhysicsStep)->Arg(60)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

#include "battle/ai/ai_squad_controller.h"
#include "battle/battle_fixture.h"
#include "battle/skills/arrows_valley.h"
#include "battle/skills/consumable_pilums_volley.h"
#include "battle/skills/skill_arrows_valley.h"
#include "engine/scene/scene.h"
#include "level/ground/ground.h"
#include "support/field_stage.h"

#include <gtest/gtest.h>

namespace lochos::test {
namespace {

using enum AiSquadController::AiSquadBehaviour;

/// The enemy's post is the middle of the field, and the player starts out of its sight.
class AiSquad : public testing::Test {
protected:
    /// The AI reads the slots at its first frame, so they may still be filled.
    void Post(AiSquadController::AiSquadBehaviour mode) {
        enemy = &app.Muster({.side = UnitFraction::ENEMY, .heading = 180, .count = 20});
        ai = &enemy->GetNode().Add<AiSquadController>();
        ai->mode = mode;
    }
    void GiveSkill(std::string_view name) {
        const SkillStack stack(&Item::Load<Skill>(name));
        enemy->inventory.SetFirstSkill(&stack);
        ai->reformOptions.canReformPhalanx = false;
    }
    /// Stands the player so far in front of the post, and lets the AI notice.
    void PlayerAt(float distance) {
        app.Teleport(*player, {0, -distance});
        app.Seconds(0.3F);
    }
    float FromPost() const { return Distance(enemy->CenterSquad(), FieldStage::MIDDLE); }
    static ArrowsValley *Volley() { return Scene::Get().FindComponent<ArrowsValley>(); }

    FieldStage app;
    Ref<Squad> player = &app.Muster({.position = {0, -70}, .player = true});
    Ref<Squad> enemy;
    Ref<AiSquadController> ai;
};

TEST_F(AiSquad, IsHiddenWhileThePlayerIsFar) {
    Post(DEFEND);
    for (const auto &[distance, shown] : {std::pair{60.0F, false}, {45, true}, {52, false}}) {
        PlayerAt(distance);
        EXPECT_EQ(enemy->Enabled(), shown) << distance;
        EXPECT_EQ(enemy->Units().front()->IsActiveAndEnabled(), shown) << distance;
        EXPECT_FALSE(ai->AttackPlayer());
    }
}

TEST_F(AiSquad, ADefenderPursuesAnIntruderAndGoesHome) {
    Post(DEFEND);
    ai->reformOptions.reformLatencyInDefendMode = 2;
    PlayerAt(17);
    EXPECT_FALSE(ai->AttackPlayer());

    PlayerAt(14);
    EXPECT_TRUE(ai->AttackPlayer());
    PlayerAt(28);
    EXPECT_EQ(enemy->CurrentFormation(), RANKS);
    app.Seconds(10);
    EXPECT_EQ(enemy->CurrentFormation(), PHALANX);
    EXPECT_GT(FromPost(), 6);

    PlayerAt(32);
    EXPECT_FALSE(ai->AttackPlayer());
    app.Seconds(12);
    EXPECT_LT(FromPost(), 2);
    EXPECT_EQ(enemy->CurrentFormation(), RANKS);
    EXPECT_LT(enemy->Direction().y, -0.9F) << "it ends facing the player";
}

TEST_F(AiSquad, AnAttackerNeverGivesUpAndFormsItsPhalanxAtTheLastMoment) {
    Post(ATTACK);
    PlayerAt(33);
    EXPECT_FALSE(ai->AttackPlayer());
    PlayerAt(28);
    PlayerAt(45);
    ASSERT_TRUE(app.RunUntil([&] { return enemy->CurrentFormation() == PHALANX; }));
    EXPECT_LT(ai->DistanceToPlayer(), 6);

    const float health = player->SquadHealth();
    EXPECT_TRUE(app.RunUntil([&] { return player->SquadHealth() < health; }));
}

TEST_F(AiSquad, RenewedOrdersLeadItAlongAWallAndAroundItsEnd) {
    WalkGrid grid = *Ground::Instance()->Grid();
    for (int column = 14; column < 25; ++column)
        grid.SetBlocked({column, 18}, true);
    Ground::Instance()->SetGrid(grid);
    AddWall({97.5F, 92.5F}, {55, 5});
    Post(ATTACK);
    app.Teleport(*enemy, {0, -2});
    PlayerAt(25);
    EXPECT_TRUE(app.RunUntil([&] { return player->InFight(); }, 90));
}

TEST_F(AiSquad, NothingActsOnceThePlayerIsGone) {
    Post(ATTACK);
    GiveSkill("arrowWalley");
    app.Teleport(*player, {0, -25});
    ASSERT_TRUE(app.RunUntil([&] { return enemy->IsMoving(); }));
    player->GetNode().DestroyImmediate();
    enemy->SetPath(std::nullopt);

    app.Seconds(35);
    EXPECT_FALSE(enemy->Path());
    EXPECT_FALSE(Volley());
}

TEST_F(AiSquad, AHolderStaysAndShootsOnlyBetweenItsRadii) {
    Post(HOLD);
    GiveSkill("arrowWalley");
    for (const float distance : {33.0F, 12.0F}) {
        PlayerAt(distance);
        EXPECT_FALSE(Volley()) << distance;
    }

    const float health = player->SquadHealth();
    PlayerAt(22);
    ASSERT_TRUE(Volley());
    app.Seconds(10);
    EXPECT_LT(player->SquadHealth(), health);
    EXPECT_FALSE(Volley()) << "it is cooling down";
    EXPECT_TRUE(app.RunUntil([] { return Volley(); }, 40));
    EXPECT_LT(FromPost(), 1);
}

TEST_F(AiSquad, ArchersLeadAMarchingSquad) {
    Post(HOLD);
    GiveSkill("arrowWalley");
    app.Teleport(*player, {-30, -20});
    MarchTo(*player, FieldStage::MIDDLE + Vec2{60, -20});
    ASSERT_TRUE(app.RunUntil([] { return Volley(); }));
    const Vec2 aim = Volley()->endPoint->Position();
    EXPECT_GT(Distance(aim, player->CenterSquad()), 10);
    app.Seconds(4);
    EXPECT_LT(Distance(aim, player->CenterSquad()), 4);
}

TEST_F(AiSquad, ChargesWhenThePlayerIsWithinItsRun) {
    Post(ATTACK);
    GiveSkill("charge");
    PlayerAt(28);
    ASSERT_TRUE(app.RunUntil([&] { return enemy->Charging(); }));
    EXPECT_LT(ai->DistanceToPlayer(), 14);
    EXPECT_TRUE(
        app.RunUntil([&] { return std::ranges::any_of(player->Units(), &Unit::Fallen); }, 3));
}

TEST_F(AiSquad, ThrowsOnceForEachApproachUntilItsPilumsAreGone) {
    Post(HOLD);
    auto &pilums = Item::Load<Consumable>("pilums");
    const ConsumableStack stack(&pilums, nullptr, 25);
    enemy->inventory.SetFirstConsumable(&stack);
    const ConsumableStack &slot = *enemy->inventory.FirstConsumable();
    const float reach = slot.GetStats()->As<ISkillDirectionable>()->Distance();

    PlayerAt(reach * 0.8F);
    pilums.CallBack(7, player);
    app.Seconds(2);
    EXPECT_EQ(slot.Count(), 25);

    const float health = player->SquadHealth();
    PlayerAt(reach * 0.5F);
    app.Seconds(15);
    EXPECT_EQ(slot.Count(), 5);
    EXPECT_LT(player->SquadHealth(), health);

    PlayerAt(reach);
    PlayerAt(reach * 0.5F);
    app.Seconds(2);
    EXPECT_EQ(slot.Count(), 0);
    EXPECT_FALSE(slot.GetConsumable());
    EXPECT_FALSE(pilums.CallbackUsedCount.HasHandlers());
}

} // namespace
} // namespace lochos::test

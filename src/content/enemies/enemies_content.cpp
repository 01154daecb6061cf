/*
 * Turns the tuning of enemies and rewards into assets and templates, and hooks them up to the
 * components that draw from them. RegisterEnemies runs first: it stores tables for each role with
 * a marker template that reads them, then the reward tables. Building a marker later picks one
 * post that suits the current difficulty and fills a SquadSpawner from it. Spawners and the drop
 * manager hold pointers into the stored assets, so those must stay in place.
 */
#include "content/enemies/enemies_content.h"

#include "battle/ai/squadless_unit_spawner.h"
#include "battle/terrain/drop_on_break.h"
#include "content/battle/battle_content.h"
#include "content/enemies/enemy_designs.h"
#include "engine/core/random.h"
#include "engine/storage/resources.h"
#include "engine/storage/tuning.h"
#include "level/flow/level_info.h"

namespace lochos {
namespace {

// RegisterEnemies stores a RewardTables under this key and AddBreakableRewards loads the same type
// by it, so key and type must change together.
constexpr std::string_view REWARDS = "Tables/BreakableRewards";

/// All of tuning/rewards.json.
struct RewardDesigns {
    std::vector<EquipmentRow> equipment;
    /// How many pieces lie in one find.
    int fewestPieces = 0;
    int mostPieces = 0;
    std::vector<LevelRow<const Money *>> money;
    /// In silver. A find of gold is a fiftieth of it.
    Curve amount;

    static void Fields(auto &self, auto &field) {
        field("equipment", self.equipment);
        field("fewestPieces", self.fewestPieces);
        field("mostPieces", self.mostPieces);
        field("money", self.money);
        field("amount", self.amount);
    }
};

struct RewardTables {
    SOSquadSpawnerEquipmentResourse equipment;
    SOCount pieces;
    SOSquadSpawnerMoneyResourse money;
    SOCount amount;
};

// Difficulty is turned back into a whole level: if maxWholeLevel is 8, a difficulty of 0.5 gives
// level 4. Both ends of a post's range count as open. EnemyDesigns::AfterRead has refused roles
// with a gap, so from level 0 up there is a post to pick.
void BuildSquadMarker(Node &node, const std::vector<PostTables> &posts) {
    const int level =
        RoundToInt(CurrentDifficulty() * static_cast<float>(LevelInfo{}.maxWholeLevel));
    std::vector<const PostTables *> open;
    for (const PostTables &post : posts)
        if (post.fromLevel <= level && level <= post.toLevel)
            open.push_back(&post);

    node.AddChild("LookTarget").SetLocalPosition({0, 5});
    Random::Shared().Pick(open)->Fill(node.Add<SquadSpawner>());
}

void BuildRecruitMarker(Node &node, int count) {
    auto &spawner = node.Add<SquadlessUnitSpawner>();
    spawner.unitOriginal = Resources::Get().LoadTemplate(BattleTemplates::NEUTRAL_UNIT);
    spawner.count = count;
    spawner.radiusSpawn = 4;
    spawner.helmet = &Item::Load<Equipment>("helmet_none");
    spawner.body = &Item::Load<Equipment>("body_none");
}

} // namespace

void RegisterEnemies() {
    Resources &resources = Resources::Get();
    const std::string folder(SPAWNER_FOLDER);

    const auto designs = LoadTuning<EnemyDesigns>("enemies");
    for (const auto &[role, posts] : designs.roles) {
        // The asset is registered empty and then filled through the reference, because the
        // template below must capture the stored vector and not a local one. Growing the vector
        // may move its elements, so all posts are added here, before a marker can take their
        // addresses.
        auto &tables = resources.RegisterAsset(folder + role, std::vector<PostTables>());
        for (const PostDesign &post : posts)
            tables.emplace_back(designs, post);
        resources.RegisterTemplate(folder + role,
                                   [&tables](Node &node) { BuildSquadMarker(node, tables); });
    }
    // The count is copied into the template, since `designs` is gone when a marker is built.
    resources.RegisterTemplate(folder + "Recruits", [count = designs.recruits](Node &node) {
        BuildRecruitMarker(node, count);
    });

    const auto rewards = LoadTuning<RewardDesigns>("rewards");
    resources.RegisterAsset(
        REWARDS, RewardTables{TableOf(rewards.equipment),
                              {.minCount = rewards.fewestPieces, .maxCount = rewards.mostPieces},
                              TableOf(rewards.money),
                              CountTable(rewards.amount)});
}

// The manager gets addresses inside the registered asset, not copies, so RegisterEnemies must have
// run before.
void AddBreakableRewards(Node &node) {
    const auto &tables = Resources::Get().LoadAsset<RewardTables>(REWARDS);
    auto &manager = node.Add<DropOnBreakResourcesManager>();
    manager.equipmentResourse = &tables.equipment;
    manager.equipmentCount = &tables.pieces;
    manager.moneyResourse = &tables.money;
    manager.moneyCount = &tables.amount;
}

} // namespace lochos

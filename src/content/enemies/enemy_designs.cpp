/*
 * Checks the enemy designs once they are read and turns each post into the set of tables that a
 * SquadSpawner works from. AfterRead guards what later code relies on: known troops, and a post
 * for each level from 0 up. The PostTables constructor then joins a post's orders with its troop's
 * equipment and growth, and Fill lends the result to a spawner.
 */
#include "content/enemies/enemy_designs.h"

#include "content/battle/battle_content.h"
#include "engine/storage/resources.h"

namespace lochos {
namespace {

// CountTable splits the troop's count curve into a smallest count, a largest count and a curve of
// shares between them, which go into separate fields here. The squad template is loaded at once,
// so it must be registered before any PostTables is made.
SOSquadSpawnerSquadPropertiesResourse PropertiesOf(const EnemyDesigns &designs,
                                                   const TroopDesign &troop) {
    const SOCount count = CountTable(troop.count);
    return {.squadStatsLevelDependency = OverDifficulty(troop.training),
            .originSquad = Resources::Get().LoadTemplate(BattleTemplates::ENEMY_SQUAD),
            .minUnitStats = designs.weakest,
            .maxUnitStats = designs.strongest,
            .countLevelDependency = count.countLevelDependency,
            .unitMinCount = count.minCount,
            .unitMaxCount = count.maxCount,
            .unitCountDispersion = designs.countDispersion};
}

SOSquadSpawnerAISettingsResourse OrdersOf(const EnemyDesigns &designs, const TroopDesign &troop,
                                          const PostDesign &post) {
    SOSquadSpawnerAISettingsResourse ai{
        .mode = post.mode,
        .distancesOptions = {.radiusOfDefendArea = post.defendRadius,
                             .radiusOfAttackArea = post.attackRadius},
        .reformOptions = {.reformLatencyInDefendMode = designs.defenderReformLatency,
                          .cooldownAfterReformToRanks = designs.reformCooldown,
                          .canReformPhalanx = troop.formsPhalanx,
                          .cooldownAfterReformToPhalanx = designs.reformCooldown}};
    // Only a troop that may form a phalanx and is told to hold starts in one; the others keep the
    // default formation of the settings.
    if (troop.formsPhalanx && post.mode == AiSquadController::AiSquadBehaviour::HOLD)
        ai.startFormation = FormationStats::Formations::PHALANX;
    return ai;
}

} // namespace

// Walks the posts by starting level and tracks the last level covered without a gap. Posts 0 to 3
// and 4 onwards take `coveredTo` from -1 to 3 and then to the largest int, which passes. With 0 to
// 3 and 5 onwards it stays at 3, as 5 - 1 is more than 3, and the role is refused. Overlapping
// posts are allowed.
void EnemyDesigns::AfterRead() const {
    for (const auto &[role, posts] : roles) {
        std::vector<PostDesign> inOrder = posts;
        std::ranges::sort(inOrder, {}, &PostDesign::fromLevel);
        int coveredTo = -1;
        for (const PostDesign &post : inOrder) {
            // Called only for its check, which throws on an unknown name.
            Troop(post.troop);
            // Written with `fromLevel - 1` because `coveredTo + 1` would overflow once an
            // open-ended post has been counted.
            if (post.fromLevel - 1 <= coveredTo)
                coveredTo = std::max(coveredTo, post.toLevel);
        }
        Check(coveredTo == PostDesign{}.toLevel, role + " needs a post at every level");
    }
}

// The reference points into `troops`, so it lasts no longer than the designs do. If a name occurs
// twice, the first entry wins.
const TroopDesign &EnemyDesigns::Troop(std::string_view name) const {
    const auto found = std::ranges::find(
        troops, name, [](const auto &entry) { return std::string_view(entry.first); });
    Check(found != troops.end(), "there is no troop \"" + std::string(name) + '"');
    return found->second;
}

PostTables::PostTables(const EnemyDesigns &designs, const PostDesign &post)
    : fromLevel(post.fromLevel), toLevel(post.toLevel) {
    const TroopDesign &troop = designs.Troop(post.troop);
    properties = PropertiesOf(designs, troop);
    helmet = TableOf(troop.helmet);
    body = TableOf(troop.body);
    shield = TableOf(troop.shield);
    weapon = TableOf(troop.weapon);
    skills = TableOf(troop.skills);
    consumables = TableOf(troop.consumables);
    ai = OrdersOf(designs, troop, post);
}

void PostTables::Fill(SquadSpawner &spawner) const {
    spawner.squadProperties = &properties;
    spawner.helmetEquipment = &helmet;
    spawner.bodyEquipment = &body;
    spawner.shieldEquipment = &shield;
    spawner.weaponEquipment = &weapon;
    spawner.skills = &skills;
    spawner.consumables = &consumables;
    spawner.aiSettings = &ai;
}

} // namespace lochos

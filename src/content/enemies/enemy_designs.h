#pragma once

#include "battle/ai/squad_spawner.h"
#include "content/enemies/level_tuning.h"

namespace lochos {

/// One kind of enemy squad, as it grows with the levels.
struct TroopDesign {
    /// From 0 for the weakest soldier to 1 for the strongest.
    Curve training;
    Curve count;
    std::vector<EquipmentRow> helmet, body, shield, weapon;
    SlotRows<Skill> skills;
    SlotRows<Consumable> consumables;
    /// Not for a troop that charges or throws: the AI would try that from the phalanx too.
    bool formsPhalanx = false;

    static void Fields(auto &self, auto &field) {
        field("training", self.training);
        field("count", self.count);
        field("helmet", self.helmet);
        field("body", self.body);
        field("shield", self.shield);
        field("weapon", self.weapon);
        field("skills", self.skills);
        field("consumables", self.consumables);
        field("formsPhalanx", self.formsPhalanx);
    }
    void AfterRead() const { Check(!weapon.empty(), "a troop needs a weapon"); }
};

constexpr auto EnumNames(AiSquadController::AiSquadBehaviour) {
    using enum AiSquadController::AiSquadBehaviour;
    return std::array{EnumName{HOLD, "HOLD"}, EnumName{ATTACK, "ATTACK"},
                      EnumName{DEFEND, "DEFEND"}};
}

/// A troop and its orders: one of the squads that a role's marker may turn out to be.
struct PostDesign {
    std::string troop;
    int fromLevel = 0;
    int toLevel = std::numeric_limits<int>::max();
    AiSquadController::AiSquadBehaviour mode = AiSquadController::AiSquadBehaviour::DEFEND;
    float defendRadius = 15;
    float attackRadius = 30;

    static void Fields(auto &self, auto &field) {
        field("troop", self.troop);
        field("fromLevel", self.fromLevel);
        field("toLevel", self.toLevel);
        field("mode", self.mode);
        field("defendRadius", self.defendRadius);
        field("attackRadius", self.attackRadius);
    }
};

/// All of tuning/enemies.json.
struct EnemyDesigns {
    UnitStats weakest;
    UnitStats strongest;
    int countDispersion = 0;
    /// Seconds that a defender marches on before he forms his phalanx, and from one change of
    /// formation to the next.
    float defenderReformLatency = 0;
    float reformCooldown = 0;
    int recruits = 0;
    Named<TroopDesign> troops;
    /// Each post that is open at the level is as likely as another.
    Named<std::vector<PostDesign>> roles;

    static void Fields(auto &self, auto &field) {
        field("weakest", self.weakest);
        field("strongest", self.strongest);
        field("countDispersion", self.countDispersion);
        field("defenderReformLatency", self.defenderReformLatency);
        field("reformCooldown", self.reformCooldown);
        field("recruits", self.recruits);
        field("troops", self.troops);
        field("roles", self.roles);
    }
    /// Refuses a post of an unknown troop, and a role that has no post at some level.
    void AfterRead() const;

    /// Throws when there is none.
    const TroopDesign &Troop(std::string_view name) const;
};

/// The assets from which a spawner makes the squad of one post.
struct PostTables {
    PostTables(const EnemyDesigns &designs, const PostDesign &post);

    /// Points the spawner at these tables, which must outlive it.
    void Fill(SquadSpawner &spawner) const;

    int fromLevel, toLevel;
    SOSquadSpawnerSquadPropertiesResourse properties;
    SOSquadSpawnerEquipmentResourse helmet, body, shield, weapon;
    SOSquadSpawnerSkillsResourse skills;
    SOSquadSpawnerConsumablesResourse consumables;
    SOSquadSpawnerAISettingsResourse ai;
};

} // namespace lochos

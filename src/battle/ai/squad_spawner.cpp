/*
 * Replaces a marker with a squad scaled to the current difficulty. OnStart clones the template,
 * giving the clone its side and size during instantiation, then places it, sets its stats, fills
 * its inventory and instructs its AI controller if it has one. The marker goes last, since its
 * position and first child set where the squad stands and faces. `squadProperties` and
 * `aiSettings` must be set and the marker must have a child, while the tables of equipment, skills
 * and consumables may be null.
 */
#include "battle/ai/squad_spawner.h"

#include "battle/squad/squad.h"
#include "engine/core/random.h"

namespace lochos {

UnitStats SOSquadSpawnerSquadPropertiesResourse::GetUnitStats() const {
    const float t = squadStatsLevelDependency.Evaluate(CurrentDifficulty());
    // One `t` serves every stat, so they rise together: at 0.5, a health between 100 and 200
    // becomes 150 and the others stand halfway too.
    const auto between = [&](float UnitStats::*stat) {
        return Lerp(minUnitStats.*stat, maxUnitStats.*stat, t);
    };
    // The values are matched by position, so their order must follow that of UnitStats.
    return {between(&UnitStats::health),        between(&UnitStats::attack),
            between(&UnitStats::defence),       between(&UnitStats::defenceHalfSector),
            between(&UnitStats::speed),         between(&UnitStats::acceleration),
            between(&UnitStats::rotationSpeed), between(&UnitStats::chargeImpact),
            between(&UnitStats::chargeDeflect), between(&UnitStats::unitChargeAddDamage)};
}

int SOSquadSpawnerSquadPropertiesResourse::UnitCount() const {
    const SOCount byLevel{.countLevelDependency = countLevelDependency,
                          .minCount = unitMinCount,
                          .maxCount = unitMaxCount};
    // A dispersion of 10 moves the count by -5 to 5, and an odd 9 by -4 to 4.
    const int spread = unitCountDispersion / 2;
    const int count = byLevel.CountByLevel() + Random::Shared().Range(-spread, spread + 1);
    // The bounds hold after the spread too. With a count of 10 by level, a minimum of 10 and a
    // spread of 5, the six offsets from -5 to 0 all end at 10, so the minimum comes up far more
    // often than any other count.
    return std::min(std::max(count, unitMinCount), unitMaxCount);
}

void SquadSpawner::OnStart() {
    Node &marker = GetNode();
    const float rotation = Bearing(marker.Position(), marker.Child(0).Position());

    // Its side and size are given before it wakes, when it lays out its rows and layers.
    const auto fill = [this](const Node &clone) {
        auto &fresh = clone.Require<Squad>();
        if (!squadProperties->useDefauldUnitCount)
            fresh.fullSquadUnitCount = squadProperties->UnitCount();
        fresh.fraction = squadProperties->fraction;
    };
    auto &squad = squadProperties->originSquad.Instantiate(nullptr, fill).Require<Squad>();
    squad.PositionsTransform().SetPosition(marker.Position());
    squad.PositionsTransform().SetRotation(rotation);
    squad.SetEndLookRotation(rotation);
    squad.unitStats = squadProperties->GetUnitStats();

    GiveEquipment(squad.inventory);
    GiveSkills(squad.inventory);
    // The size is read back from the squad, so it is right both for a drawn count and for the one
    // kept from the template.
    GiveConsumables(squad.inventory, squad.fullSquadUnitCount);
    squad.SetCurrentFormation(aiSettings->startFormation);
    if (auto *ai = squad.GetNode().Get<AiSquadController>())
        Instruct(*ai);
    marker.Destroy();
}

void SquadSpawner::GiveEquipment(Inventory &inventory) const {
    using enum EquipmentStats::TypeOfEquipment;
    // A table that draws nothing passes null for its slot, which differs from having no table,
    // where the slot is not touched. The drawn stack lives only until the end of the SetWorn call.
    for (const auto &[slot, table] :
         {std::pair{HEAD, helmetEquipment}, std::pair{BODY, bodyEquipment},
          std::pair{WEAPON, weaponEquipment}, std::pair{SHIELD, shieldEquipment}})
        if (table)
            inventory.SetWorn(slot, table->EquipmentByLevel().get());
}

void SquadSpawner::GiveSkills(Inventory &inventory) const {
    const auto draw = [this] {
        return skills && skills->AllowOwnSkill() ? skills->SkillByLevel() : nullptr;
    };
    const auto first = draw();
    const auto second = draw();
    // A repeated skill is dropped and not drawn again, so the second slot can stay empty even when
    // its own chance succeeded.
    const bool repeated = first && second && first->GetSkill() == second->GetSkill();
    inventory.SetFirstSkill(first.get());
    inventory.SetSecondSkill(repeated ? nullptr : second.get());
}

void SquadSpawner::GiveConsumables(Inventory &inventory, int count) const {
    const auto draw = [this, count] {
        auto stack = consumables && consumables->AllowOwnConsumable()
                         ? consumables->ConsumableByLevel()
                         : nullptr;
        // The table hands out a stack of one; this raises it to one for each man, so a squad of 20
        // carries 20.
        if (stack)
            stack->SetCount(count);
        return stack;
    };
    // Each slot makes its own draw, and unlike the skills, both may receive the same consumable.
    inventory.SetFirstConsumable(draw().get());
    inventory.SetSecondConsumable(draw().get());
}

void SquadSpawner::Instruct(AiSquadController &ai) const {
    ai.mode = aiSettings->mode;
    if (!aiSettings->useDefaultDistancesOptions)
        ai.distancesOptions = aiSettings->distancesOptions;
    if (!aiSettings->useDefaultReformOptions)
        ai.reformOptions = aiSettings->reformOptions;
}

} // namespace lochos

/*
 * Loads the skill upgrade trees from the tuning data, checks the rules a tree has to meet and
 * turns an upgrade into its progress record.
 */
#include "content/skills/skill_trees.h"

#include "engine/storage/tuning.h"

#include <set>

namespace lochos {

DSPlayerSkill::SkillUpgrade SkillUpgradeDesign::Preset() const {
    DSPlayerSkill::SkillUpgrade record;
    record.FieldName = field;
    record.AdditionalValuePerLevel = perLevel;
    record.isUpgradeToUnlock = IsUnlock();
    return record;
}

void SkillTree::AfterRead() const {
    Check(skill && !upgrades.empty(), "a tree needs a skill and its unlock");
    std::set<std::string> keys;
    std::set<std::pair<int, int>> places;
    for (const SkillUpgradeDesign &upgrade : upgrades) {
        // `keys` is empty only for the first upgrade, so that one must be the unlock and no later
        // one may be.
        Check(upgrade.IsUnlock() == keys.empty(), "the first upgrade, and no other, unlocks");
        // The own key is inserted last, so an upgrade cannot name itself, and chains cannot form a
        // circle.
        Check(upgrade.IsUnlock() || keys.contains(upgrade.previous),
              upgrade.key + " must come after its previous upgrade");
        Check(places.emplace(upgrade.column, upgrade.row).second,
              upgrade.key + " stands on another upgrade");
        keys.insert(upgrade.key);
    }
}

std::vector<SkillTree> LoadSkillTrees() {
    return LoadTuning<std::vector<SkillTree>>("skill_upgrades");
}

} // namespace lochos

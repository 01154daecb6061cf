#include "data/progress/player_skill.h"

#include "battle/skills/executable.h"
#include "engine/storage/fields.h"
#include "engine/storage/resources.h"

#include <cmath>

namespace lochos {

void DSPlayerSkill::SkillUpgrade::AfterRead() const {
    Check(std::abs(AdditionalValue()) <= 1000 && std::abs(AdditionalValuePerLevel) <= 1000,
          "the upgrade is impossibly large");
}

void DSPlayerSkill::AfterRead() const {
    Check(upgrades.size() <= 64, "there are too many upgrades");
    for (const Skill *skill : Resources::Get().LoadAllComponents<Skill>(Skill::FOLDER))
        if (skill->id == id)
            skill->CalcUpgradedStats(upgrades);
}

} // namespace lochos

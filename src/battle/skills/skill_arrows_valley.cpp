/*
 * Keeps the aim given to Init and, on Execute, clones a volley from the template and hands it that
 * aim with the numbers to use. The asset is shared between squads, so the aim holds just until the
 * next Init.
 */
#include "battle/skills/skill_arrows_valley.h"

#include "battle/skills/arrows_valley.h"
#include "battle/skills/stat_line.h"
#include "data/text/localized_strings.h"

namespace lochos {

Description SkillArrowsValley::ArrowWalleyStats::GetDescription() const {
    Description description;
    description.stats = {
        StatLine(LocalizedStrings::baseDamage(), damage.baseDamage),
        StatLine(LocalizedStrings::armourDamage(), damage.armourDamage),
        StatLine(LocalizedStrings::arrowWalley_arrowscount(), static_cast<float>(countOfArrows)),
        StatLine(LocalizedStrings::arrowWalley_radius(), radius),
        StatLine(LocalizedStrings::cooldown(), cooldown),
    };
    return description;
}

void SkillArrowsValley::Init(const Args &args) {
    Skill::Init(args);
    castPosition = args.castPosition.value_or(castPosition);
    castRotation = args.castRotation.value_or(castRotation);
}

bool SkillArrowsValley::Execute(const ExecutableStatsPtr &usedStats) {
    // Runs before the clone is made, so that a refused use leaves nothing in the scene.
    if (!Skill::Execute(usedStats))
        return false;

    const ArrowWalleyStats *given = usedStats ? usedStats->As<ArrowWalleyStats>() : nullptr;
    const ArrowWalleyStats &used = given ? *given : stats;
    // The clone gets its rotation here and its target through Init, which must precede
    // StartValley.
    auto &volley = origin.Instantiate({}, castRotation).Require<ArrowsValley>();
    volley.Init(castPosition, used.damage, used.radius, used.countOfArrows, owner, used.delay);
    volley.StartValley();
    return true;
}

} // namespace lochos

/*
 * Holds what usable skills and items share: the check and announcement before use, the stats after
 * upgrades, and the descriptive text. A derived Execute can call the one here first and stop when
 * it returns false. CalcUpgradedStats works on a clone, which leaves the default stats untouched.
 */
#include "battle/skills/executable.h"

#include "battle/squad/squad.h"
#include "data/settings/settings.h"
#include "data/text/extensions.h"
#include "data/text/localization.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/toast.h"
#include "ui/effects/pop_up_text_controller.h"

#include <algorithm>

namespace lochos {
namespace {

constexpr float NAME_FONT_SIZE = 15;

Color OutlineColorOf(UnitFraction side) {
    const GameManager *game = GameManager::Instance();
    const GraphixSettings graphics = game ? game->GetSettings().graphixSettings : GraphixSettings{};
    switch (side) {
    case UnitFraction::ALLY:
        return graphics.AllyOutlineColor;
    case UnitFraction::ENEMY:
        return graphics.EnemyOutlineColor;
    case UnitFraction::NEUTRAL:
        return graphics.NeutralOutlineColor;
    }
    // Reached only by a value outside the three sides.
    return Colors::BLACK;
}

/// The parts between the slashes, without the empty ones.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::string_view part = path.substr(0, path.find('/'));
        if (!part.empty())
            parts.push_back(part);
        // The last part has no slash after it, so the cut is capped at what remains.
        // "damage//speed" gives "damage" and "speed". The parts are views into the caller's text,
        // which must outlive them.
        path.remove_prefix(std::min(part.size() + 1, path.size()));
    }
    return parts;
}

} // namespace

bool Executable::Execute(const ExecutableStatsPtr & /*stats*/) {
    // Without an owner there is no formation to forbid and no place for the label, so the use is
    // allowed in silence.
    if (!owner)
        return true;
    if (std::ranges::find(cantExecute, owner->CurrentFormation()) != cantExecute.end()) {
        if (Toast *toast = Toast::Instance())
            toast->Show(LocalizedStrings::toast_cant_use_skill_in_this_formation());
        return false;
    }

    if (auto *texts = PopUpTextController::Instance()) {
        const Color color = OutlineColorOf(owner->fraction);
        texts->AddTextLabel(
            Localization::GetString(mainProperties.stringResourceName), owner->CenterSquad(),
            {.startColor = color, .endColor = color.WithAlpha(0.5F), .fontSize = NAME_FONT_SIZE});
    }
    return true;
}

ExecutableStatsPtr Executable::CalcUpgradedStats(const DSPlayerSkill::UpgradeList &upgrades) const {
    const std::shared_ptr<ExecutableStats> stats = DefaultStats()->Clone();
    // Points into the same clone, and is null for stats that have no lock, whose unlock upgrades
    // then do nothing.
    auto *lockable = dynamic_cast<ISkillLockable *>(stats.get());
    for (const auto &upgrade : upgrades) {
        // An unlock upgrade never adds to a field, and at level 0 it does not open the lock.
        if (!upgrade->isUpgradeToUnlock)
            stats->Increase(SplitPath(upgrade->FieldName), upgrade->AdditionalValue());
        else if (lockable && upgrade->level > 0)
            lockable->Unlock();
    }
    return stats;
}

Description Executable::GetDescription() const {
    std::string forbidden = LocalizedStrings::cant_use_in_this_formations();
    // The exchange hands out the empty separator once and the comma from then on, so two
    // formations read "A, B".
    for (const char *separator = ""; const auto formation : cantExecute)
        forbidden += std::exchange(separator, ", ") + Tools::Extensions::GetNamelocalize(formation);

    return {.name = Localization::GetString(mainProperties.stringResourceName),
            .desc = Localization::GetString(mainProperties.stringResourceDescription),
            .constraints = {{LocalizedStrings::attention(), forbidden, false}}};
}

} // namespace lochos

/*
 * Binds a tree of upgrade buttons to the live record of its skill, and keeps a panel in line with
 * another rectangle. FollowLiveRecord runs every frame but walks the tree only when the record has
 * become a different object.
 */
#include "screens/skills/skills_upgrade.h"

#include "data/progress/player_progress.h"
#include "engine/ui/layout.h"
#include "screens/live_records.h"
#include "screens/skills/skill_market_inventory_ui.h"
#include "screens/skills/skill_upgrade_button.h"

#include <algorithm>

namespace lochos {

std::shared_ptr<DSPlayerSkill> LiveSkillRecord(int skillId) {
    DSPlayerSkills &studied = LiveProgress().Skills();
    if (auto record = studied.Find(skillId))
        return record;
    return studied.skills.emplace_back(std::make_shared<DSPlayerSkill>(skillId));
}

void SkillsUpgrade::FollowLiveRecord() {
    auto live = LiveSkillRecord(skillId);
    // Objects are compared, not contents: a bought level alters the same record and needs no new
    // binding.
    if (live == _record)
        return;
    // This must be set before the walk, which reads the upgrades from _record.
    _record = std::move(live);

    const auto startButton = std::ranges::find_if(
        Buttons, [](const SkillUpgradeButton *button) { return button->preset.isUpgradeToUnlock; });
    if (startButton == Buttons.end())
        throw std::logic_error("Тут короч нет начальной кнопки. Скорее всего, в редакторе что то "
                               "испортилось... не не факт");
    IntButtonsReursive(**startButton);
    if (auto *screen = SkillMarketInventoryUI::Instance())
        screen->RefreshUI();
}

void SkillsUpgrade::IntButtonsReursive(SkillUpgradeButton &button) {
    DSPlayerSkill::UpgradeList &upgrades = _record->upgrades;
    const auto saved = std::ranges::find(upgrades, button.preset.id,
                                         [](const auto &upgrade) { return upgrade->id; });
    // A saved upgrade keeps its values, whatever the preset has become.
    button.Initiate(
        saved != upgrades.end()
            ? *saved
            : upgrades.emplace_back(std::make_shared<DSPlayerSkill::SkillUpgrade>(button.preset)));
    // A button with two previous ones is visited twice. The second visit finds the upgrade that
    // the first added, and refreshes the lock again. The links must not form a loop, or the walk
    // would not end.
    for (SkillUpgradeButton *next : button.nextButton)
        IntButtonsReursive(*next);
}

void SkillsPanelScrollAndHeight::OnFrame() {
    auto &yel = GetNode().Require<LayoutElement>();
    // The rules are edited only on a difference, so a settled panel is left alone.
    if (yel.Rules().minHeight != followTransform->Height())
        yel.EditRules().minHeight = followTransform->Height();
    GetNode().SetPosition({GetNode().Position().x, followTransform->GetNode().Position().y});
}

} // namespace lochos

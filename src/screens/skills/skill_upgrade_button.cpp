/*
 * Runs one button of a skill's upgrade tree. OnAwake gives the preset its id and joins the
 * parent's list, which must happen before the parent binds the tree. Initiate then attaches a
 * saved record, and Refresh derives the price, lock and colours from it. A click opens a tip whose
 * second action calls Upgrade, which charges the player, raises the level and refreshes what
 * depends on it.
 */
#include "screens/skills/skill_upgrade_button.h"

#include "data/text/localization.h"
#include "data/text/string_formats.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/live_records.h"
#include "screens/market/prices.h"
#include "screens/skills/skill_market_inventory_ui.h"
#include "screens/skills/skills_upgrade.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/layout/ui_line_connector.h"

#include <algorithm>

namespace lochos {
namespace {

/// "9 999", "12k" or "2m".
std::string ShortCost(int cost) {
    const auto grouped = [](double value) {
        return FormatNumber(value, StringFormats::intSeparatorNumber, StringFormats::nfi);
    };
    std::string full = grouped(cost);
    // The length counts the separators too: "12 345" has six characters and becomes "12k", while
    // "1 234 567" has nine and becomes "1m".
    if (full.size() > 8)
        return grouped(cost / 1e6) + 'm';
    return full.size() > 5 ? grouped(cost / 1e3) + 'k' : full;
}

} // namespace

void SkillUpgradeButton::OnAwake() {
    const Node &node = GetNode();
    // Each index becomes one digit from 1 to 9: own index 2, parent 0 and grandparent 1 give 111 +
    // 2 + 0 + 100 = 213. Larger indices carry over and clash, as 10, 0, 0 and 0, 1, 0 both give
    // 121. Moving a node in the scene changes its id, and with it the saved upgrade it finds.
    preset.id = 111 + node.SiblingIndex() + 10 * node.Parent()->SiblingIndex() +
                100 * node.Parent()->Parent()->SiblingIndex();
    parent->Buttons.emplace_back(this);
    // The line is drawn from the first previous button, even when there are several.
    if (auto *connector = node.Get<UILineConnector>(); connector && !previousButton.empty())
        connector->SetPrevObj(&previousButton.front()->GetNode());
}

void SkillUpgradeButton::Initiate(std::shared_ptr<DSPlayerSkill::SkillUpgrade> upgrade) {
    // The record is shared with the saved progress, so raising its level in Upgrade changes the
    // progress itself.
    upgradeStats = std::move(upgrade);
    maximumLevelText->SetText('/' + std::to_string(maxLevel));
    Refresh();
}

int SkillUpgradeButton::CalcLevelCost(int level) const {
    // With a single level the division below would be by zero.
    if (maxLevel <= 1)
        return minCost;
    // For level 3 of 5 the curve is read at (3 - 1) / (5 - 1) = 0.5. If it answers 0.5 there,
    // costs from 100 to 500 give 300.
    const float blend =
        costDependency.Evaluate(static_cast<float>(level - 1) / static_cast<float>(maxLevel - 1));
    return static_cast<int>(Lerp(static_cast<float>(minCost), static_cast<float>(maxCost), blend));
}

void SkillUpgradeButton::Refresh() {
    const int level = UpgradeStats().level;
    currentLevelText->SetText(std::to_string(level));
    currentCost = CalcLevelCost(level + 1);
    costText->SetText(ShortCost(currentCost));

    // The unlocking upgrade is open from the start, and empty entries among the previous buttons
    // do not lock anything.
    locked = !UpgradeStats().isUpgradeToUnlock &&
             std::ranges::any_of(previousButton, [](const SkillUpgradeButton *before) {
                 return before && before->UpgradeStats().level == 0;
             });
    const bool done = level >= maxLevel;
    GetNode().Require<Button>().SetInteractable(CanBeBought());
    costPanel->SetActive(!done);
    background->SetColor(done ? doneColor : locked ? lockedColor : unlockedColor);
    if (auto *connector = GetNode().Get<UILineConnector>())
        connector->SetEnabled(!locked);
}

void SkillUpgradeButton::Upgrade() {
    // The tip that offers this may be older than the last load or reset.
    parent->FollowLiveRecord();
    // Rebinding has refreshed the lock and the price by now. Charge does not check the balance
    // itself, so the check has to stand before it.
    if (!CanBeBought() || !CheckFunds(currentCost, Currency::EXPIRIENCE))
        return;
    // Charging comes before Refresh, which moves currentCost on to the following level.
    Charge({currentCost, Currency::EXPIRIENCE});
    ++upgradeStats->level;
    Refresh();
    // The first level of this upgrade may be what unlocks them.
    for (SkillUpgradeButton *next : nextButton)
        next->Refresh();
    if (auto *screen = SkillMarketInventoryUI::Instance())
        screen->RefreshUI();
}

Description SkillUpgradeButton::GetDescription() const {
    Description tip;
    tip.icon = icon->GetSprite();
    tip.name = Localization::GetString(nameResourceString);
    tip.desc = Localization::GetString(descriptionResourceString);
    tip.cost = {currentCost, std::nullopt, Currency::EXPIRIENCE};
    if (const float gain = UpgradeStats().AdditionalValuePerLevel; gain != 0) {
        const auto pattern = displayAs == UpgradeValueType::PERCENT
                                 ? StringFormats::floatSignNumberPercent
                                 : StringFormats::floatSignNumber;
        tip.stats.push_back({Localization::GetString(upgradeStatDescriptionResourceString),
                             FormatNumber(gain, pattern), isPositiveUpgrade});
    }
    if (isTwoPhaseSkill)
        tip.statsName =
            isSecondPhase ? LocalizedStrings::second_phase() : LocalizedStrings::first_phase();
    return tip;
}

void SkillUpgradeButton::OnPointerClick(const PointerEventData & /*event*/) {
    TipsPanel &tips = *TipsPanel::Instance();
    if (!CanBeBought()) {
        tips.Show(GetDescription(), GetNode().Position());
        return;
    }
    const auto cancel = [] { TipsPanel::Instance()->Hide(); };
    const auto upgrade = [self = Ref(this), cancel] {
        self->Upgrade();
        cancel();
    };
    // Actions and captions pair up by position, cancel first and upgrade second.
    tips.Show(GetDescription(), GetNode().Position(), {cancel, upgrade},
              {LocalizedStrings::cancel(), LocalizedStrings::upgrade()});
}

} // namespace lochos

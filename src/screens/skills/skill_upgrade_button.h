#pragma once

#include "battle/items/description.h"
#include "data/progress/player_skill.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/ui/pointer.h"

namespace lochos {

class Image;
class Label;
class SkillsUpgrade;

/// One upgrade of a skill. It is locked until every upgrade before it has a level. A click opens
/// its tip, which offers the next level while one can be bought. Its node needs a Button, and may
/// have a UILineConnector for the line from the upgrade before.
///
/// Saved progress knows it by its place: its own index among its siblings, its parent's and its
/// grandparent's, each below 9.
class SkillUpgradeButton final : public Component, public ClickHandler {
public:
    enum class UpgradeValueType { UNIT, PERCENT };

    Ref<Image> icon;
    Ref<Label> costText;
    Ref<Label> currentLevelText;
    Ref<Label> maximumLevelText;
    /// Hidden at the highest level.
    Ref<Node> costPanel;
    /// Text keys for the tip.
    std::string nameResourceString;
    std::string descriptionResourceString;
    std::string upgradeStatDescriptionResourceString;
    Ref<Image> background;
    Color lockedColor;
    Color unlockedColor;
    Color doneColor;

    Ref<SkillsUpgrade> parent;
    std::vector<Ref<SkillUpgradeButton>> previousButton;
    std::vector<Ref<SkillUpgradeButton>> nextButton;
    /// What a new record of this upgrade starts as. Its id is set when the button wakes.
    DSPlayerSkill::SkillUpgrade preset;
    UpgradeValueType displayAs = UpgradeValueType::UNIT;
    /// Leads from `minCost` at the first level to `maxCost` at the last.
    Curve costDependency;
    int minCost = 0;
    int maxCost = 0;
    int maxLevel = 1;
    bool isPositiveUpgrade = true;
    bool isTwoPhaseSkill = false;
    bool isSecondPhase = false;

    /// The saved record, or the preset until there is one.
    const DSPlayerSkill::SkillUpgrade &UpgradeStats() const {
        return upgradeStats ? *upgradeStats : preset;
    }
    void Initiate(std::shared_ptr<DSPlayerSkill::SkillUpgrade> upgrade);
    void Refresh();
    int CalcLevelCost(int level) const;
    /// Buys the next level with experience, if it can be bought.
    void Upgrade();
    Description GetDescription() const;

    void OnAwake() override;
    void OnPointerClick(const PointerEventData &event) override;

private:
    bool CanBeBought() const { return !locked && UpgradeStats().level < maxLevel; }

    std::shared_ptr<DSPlayerSkill::SkillUpgrade> upgradeStats;
    int currentCost = 0;
    bool locked = true;
};

} // namespace lochos

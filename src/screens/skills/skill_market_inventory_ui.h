#pragma once

#include "screens/inventory/inventory_ui.h"

#include <vector>

namespace lochos {

class LocalizationByEditor;
class Skill;
class SkillsUpgrade;

/// Offers every skill, one to a cell, with the upgrades that the player has bought. A skill that is
/// locked or already in a slot cannot be dragged. The first tap on a skill opens its tree, and the
/// second its tip.
class SkillMarketInventoryUI final : public AInventoryUI {
public:
    struct Offer {
        Ref<Skill> skill;
        /// Has an Image.
        Ref<Node> cell;
    };

    Template skillItemOriginal;
    std::vector<Offer> skills;
    Color disabledColor;
    Color selectedSkillCellColor;
    /// The parent of the trees, of which there must be one at least.
    Ref<Node> selectedSkillUpgradeContainer;
    Ref<LocalizationByEditor> selectedSkillText;

    static SkillMarketInventoryUI *Instance() { return _instance; }

    void Select(int skillId);

    void OnAwake() override;

private:
    void DrawCells() override;
    void DrawOffer(const Offer &offer);
    bool BeforeDragClick(const Drag &piece);

    static inline Ref<SkillMarketInventoryUI> _instance;

    std::vector<Ref<SkillsUpgrade>> allUpgrades;
    Color cellDefaultColor;
    int currentSelectedSkill = 0;
};

} // namespace lochos

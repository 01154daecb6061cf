/*
 * Draws the skills on offer and keeps the squad's skill slots in step with the saved progress.
 * DrawCells aligns the slots, draws every offer, shows the tree of the selected skill and then
 * refreshes the squad's slot view. A click on a piece passes through BeforeDragClick, which either
 * changes the selection or lets the click go on.
 */
#include "screens/skills/skill_market_inventory_ui.h"

#include "battle/items/inventory.h"
#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "data/text/localization_by_editor.h"
#include "engine/ui/image.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/inventory/squad_views.h"
#include "screens/live_records.h"
#include "screens/skills/skills_upgrade.h"

namespace lochos {
namespace {

/// The squad's slot that holds the skill, or null.
SkillStack *SlotOf(const Skill &skill) {
    if (Squad::playerSquadInstance)
        for (const auto &slot : {PlayerInventory().FirstSkill(), PlayerInventory().SecondSkill()})
            if (slot->GetSkill() && slot->GetSkill()->id == skill.id)
                return slot.get();
    return nullptr;
}

/// The next level equips what the progress names, which a load or a reset may have changed.
void MatchSlotsToProgress() {
    if (!Squad::playerSquadInstance)
        return;
    // A slot is written only when its skill differs, so one that already matches is left alone.
    const auto match = [](SkillStack &slot, const SkillStack &saved) {
        if (slot.GetSkill() != saved.GetSkill())
            slot.SetSkill(saved.GetSkill());
    };
    match(*PlayerInventory().FirstSkill(), *LiveProgress().Skills().firstSkill);
    match(*PlayerInventory().SecondSkill(), *LiveProgress().Skills().secondSkill);
}

} // namespace

void SkillMarketInventoryUI::OnAwake() {
    _instance = this;
    for (const Node *child : selectedSkillUpgradeContainer->Children())
        if (auto *tree = child->Get<SkillsUpgrade>())
            allUpgrades.emplace_back(tree);
    // The colour is read before DrawOffer tints a cell, so that it can be given back when the
    // selection moves on. Both at(0) calls throw on an empty list, so the screen needs at least
    // one offer and one tree.
    cellDefaultColor = skills.at(0).cell->Require<Image>().GetColor();
    currentSelectedSkill = allUpgrades.at(0)->skillId;
}

void SkillMarketInventoryUI::Select(int skillId) {
    currentSelectedSkill = skillId;
    RefreshUI();
}

bool SkillMarketInventoryUI::BeforeDragClick(const Drag &piece) {
    // The cast throws for a piece that is not a DragSkill.
    const int id = dynamic_cast<const DragSkill &>(piece).GetSkillStack().GetSkill()->id;
    if (id == currentSelectedSkill)
        return true;
    Select(id);
    return false;
}

void SkillMarketInventoryUI::DrawCells() {
    // The slots must be right before the offers are drawn, since DrawOffer uses SlotOf to decide
    // whether a skill may be dragged.
    MatchSlotsToProgress();
    for (const Offer &offer : skills)
        DrawOffer(offer);
    for (const SkillsUpgrade *tree : allUpgrades)
        tree->GetNode().SetActive(tree->skillId == currentSelectedSkill);
    if (auto *slots = SquadSkillsInventoryUI::Instance())
        slots->RefreshUI();
}

void SkillMarketInventoryUI::DrawOffer(const Offer &offer) {
    Skill &skill = *offer.skill;
    // LiveSkillRecord adds an empty record for a skill that has none, so drawing works for a skill
    // the player has never touched.
    const ExecutableStatsPtr stats = skill.CalcUpgradedStats(LiveSkillRecord(skill.id)->upgrades);
    const auto stack = std::make_shared<SkillStack>(&skill, stats);

    // The piece stays, as this may be running within its own click.
    Drag *piece = Drag::In(*offer.cell);
    if (piece) {
        piece->SetStack(stack);
    } else {
        piece = SetImage(skillItemOriginal, *offer.cell, stack, true);
        // The handler is attached once, when the piece is made; later redraws reuse the piece and
        // change its stack.
        piece->BeforeClick = [self = Ref(this)](Drag &clicked) {
            return self->BeforeDragClick(clicked);
        };
    }

    const bool selected = skill.id == currentSelectedSkill;
    offer.cell->Require<Image>().SetColor(selected ? selectedSkillCellColor : cellDefaultColor);
    if (selected) {
        selectedSkillText->SetResourceName(skill.mainProperties.stringResourceName);
        selectedSkillText->ReloadText();
    }

    // A skill in a slot receives the same stats as its offer, so a bought upgrade reaches the slot
    // with the next redraw.
    SkillStack *slot = SlotOf(skill);
    if (slot)
        slot->SetSkillStats(stats);
    const auto *lock = stats->As<ISkillLockable>();
    // Stats without ISkillLockable count as unlocked.
    piece->CanDrag = !slot && (!lock || lock->Unlocked());
    piece->GetNode().Require<Image>().SetColor(piece->CanDrag ? Colors::WHITE : disabledColor);
}

} // namespace lochos

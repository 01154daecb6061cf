/*
 * Shows a squad's state in three panels that share one cycle: at start a view takes the player's
 * squad if it has none, hooks itself to that squad's events and draws once. Later events lead back
 * to a redraw, which reads the squad's current values and keeps no copy, so a view that missed
 * events while off is right again after one draw. The health bar is the exception in part: its
 * events hand it the new value directly.
 */
#include "ui/hud/squad_views.h"

#include "battle/squad/squad.h"
#include "data/text/string_formats.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/stats_block.h"
#include "ui/hud/formation_button.h"

#include <fmt/format.h>

#include <array>

namespace lochos {
namespace {

/// The damage or armour that counts as much as a certain hit or block.
constexpr float FULL_AMOUNT = 200;

// Below 0.3 gives one icon, below 0.6 two, and anything from there up three.
void SetIcoCnt(float val, StatsIcon &icon) {
    icon.SetDiaplayCount(val < 0.3F ? 1 : val < 0.6F ? 2 : 3);
}

void ShowChance(StatsIcon &icon, float chance) {
    icon.SetText(FormatNumber(chance, StringFormats::intNumberPercent));
    SetIcoCnt(chance, icon);
}

// The text shows the raw amount and only the icons use the share: 130 prints as 130, and 130 / 200
// = 0.65 gives three icons.
void ShowAmount(StatsIcon &icon, float amount) {
    icon.SetText(FormatNumber(amount, StringFormats::intNumber));
    SetIcoCnt(amount / FULL_AMOUNT, icon);
}

Color HealthColor(float share) {
    return share >= 0.5F ? Lerp(Colors::YELLOW, Colors::GREEN, 2 * share - 1.3F)
                         : Lerp(Colors::RED, Colors::YELLOW, 2 * share - 0.3F);
}

} // namespace

void SquadInfoCellPresenter::Present(Sprite sprite) {
    GetNode().Require<CanvasGroup>().alpha = sprite ? 1 : 0;
    if (sprite)
        GetNode().Child(0).Require<Image>().SetSprite(sprite);
}

// Events are hooked up only here, so a squad of the caller's choice has to be set before this
// runs.
void SquadView::OnStart() {
    if (!squad)
        squad = Squad::playerSquadInstance;
    if (squad)
        Subscribe();
    Present();
}

void SquadView::SetActive(bool value) {
    active = value;
    Present();
}

void SquadView::Present() {
    if (CanDraw())
        Draw();
}

bool SquadView::CanDraw() const { return squad && active && GetNode().IsActiveInHierarchy(); }

void MainStatesPanel::Subscribe() {
    Inventory &inventory = squad->GetInventory();
    squad->OnFormationChanged.Add(this, &SquadView::Present);
    inventory.OnEquipmentChanged.Add(this, &SquadView::Present);
    for (const auto &slot : {inventory.FirstSkill(), inventory.SecondSkill()})
        slot->OnSkillChanged.Add(this, &SquadView::Present);
    for (const auto &slot : {inventory.FirstConsumable(), inventory.SecondConsumable()})
        slot->OnConsumableChanged.Add(this, &SquadView::Present);
}

void MainStatesPanel::Draw() {
    if (cells.size() != CELL_COUNT)
        return;
    const Inventory &inventory = squad->GetInventory();
    auto cell = cells.begin();
    (*cell++)->Present(inventory.Weapon()->MainProperties()->icon);
    (*cell++)->Present(FormationButton::GetIcon(squad->CurrentFormation()));

    // Weapon and formation take two cells and these four slots at most four more, so the cells
    // cannot run out.
    const std::array<const AStack *, 4> slots{
        inventory.FirstSkill().get(), inventory.SecondSkill().get(),
        inventory.FirstConsumable().get(), inventory.SecondConsumable().get()};
    // An empty slot uses no cell: with just a second skill and a first consumable, they land in
    // the third and fourth cells, and the last two are cleared below.
    for (const AStack *slot : slots)
        if (const Item *item = slot->GetItem())
            (*cell++)->Present(item->mainProperties.icon);
    while (cell != cells.end())
        (*cell++)->Present({});
}

void MainStatsPanel::Subscribe() {
    squad->OnFormationChanged.Add(this, &SquadView::Present);
    squad->OnTerrainModifiersListChanged.Add(this, &SquadView::Present);
    squad->OnModifiersListChanged.Add(this, &SquadView::Present);
    squad->GetInventory().OnEquipmentChanged.Add(this, &SquadView::Present);
}

void MainStatsPanel::Draw() {
    const UnitStats stats = squad->GetUnitStats();
    ShowChance(*attackIco, stats.attack);
    ShowChance(*defenceIco, stats.defence);
    ShowChance(*missileIco, stats.missileBlock);
    ShowAmount(*damageIco, stats.damage.baseDamage + stats.damage.armourDamage);
    ShowAmount(*armourIco, stats.armour);
}

// The count is drawn here as well because the draw that follows at start is skipped while the view
// is not active, and the count is to show even then.
void HealthBar::Subscribe() {
    squad->OnSumHealthChanged.Add(this, &HealthBar::DrawHpBar);
    squad->OnUitCountChanged.Add(this, &HealthBar::DrawCountUnits);
    DrawCountUnits(squad->UnitCount());
}

void HealthBar::Draw() {
    DrawHpBar(squad->SquadHealth());
    DrawCountUnits(squad->UnitCount());
}

// The health event calls this directly, without passing through Present, so it has to check for
// itself that the view can be drawn.
void HealthBar::DrawHpBar(float squadHealth) {
    if (!CanDraw())
        return;
    const float full =
        squad->DefaultUnitStats().health * static_cast<float>(squad->FULL_SQUAD_UNIT_COUNT());
    // A full health of zero gives an empty bar instead of a division by zero.
    const float share = full > 0 ? squadHealth / full : 0;
    hpBar->SetColor(HealthColor(share));
    hpBar->SetFillAmount(share);
    if (textHp)
        textHp->SetText(FormatNumber(squadHealth, "0") + "/" + FormatNumber(full, "0"));
}

void HealthBar::DrawCountUnits(int newCount) {
    if (squad && textCount && GetNode().IsActiveInHierarchy())
        textCount->SetText(fmt::format("{}/{}", newCount, squad->FULL_SQUAD_UNIT_COUNT()));
}

} // namespace lochos

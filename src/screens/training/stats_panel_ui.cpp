/*
 * Fills the rows of the stats panel from the player's squad. OnStart subscribes to the squad that
 * exists at that moment, and its events lead to RefreshPanel, which reads the current and base
 * stats afresh and stores neither.
 */
#include "screens/training/stats_panel_ui.h"

#include "battle/squad/squad.h"
#include "data/text/localization.h"
#include "engine/core/number_pattern.h"
#include "engine/ui/animation_player.h"
#include "engine/ui/toggle.h"
#include "ui/dialogs/stats_block.h"

#include <fmt/core.h>

namespace lochos {
namespace {

// A value of 12.5 over a base of 10 reads "12.5(10)".
std::string Plain(float value, float base = 0) {
    return fmt::format("{}({})", FormatNumber(value, "##0.#"), FormatNumber(base, "##0.#"));
}

// Shares are shown as whole percentages: 0.45 over a base of 0.4 reads "45(40)%".
std::string Percent(float value, float base = 0) {
    return fmt::format("{}({})%", FormatNumber(value * 100, "0."), FormatNumber(base * 100, "0."));
}

} // namespace

void StatsPanelUI::OnStart() {
    if (StatsToggle)
        StatsToggle->OnValueChanged.Add(this, &StatsPanelUI::OnToggle);
    if (Squad *squad = Squad::playerSquadInstance) {
        squad->OnFormationChanged.Add(this, &StatsPanelUI::RefreshPanel);
        squad->GetInventory().OnEquipmentChanged.Add(this, &StatsPanelUI::RefreshPanel);
        squad->OnTerrainModifiersListChanged.Add(this, &StatsPanelUI::RefreshPanel);
    }
    RefreshPanel();
}

void StatsPanelUI::OnFrame() {
    if (std::exchange(_language, Localization::CurrentLanguage()) != _language)
        RefreshPanel();
}

void StatsPanelUI::OnToggle(bool value) const {
    // The clips are chosen by position, so their order in the player matters. Turning off needs a
    // second clip, as at(1) throws without one.
    if (auto *animation = GetNode().Get<AnimationPlayer>())
        animation->Play(animation->ClipNames().at(value ? 0 : 1));
}

void StatsPanelUI::RefreshPanel() const {
    const Squad *squad = Squad::playerSquadInstance;
    // The rows keep their last text in this case.
    if (!squad || squad->UnitCount() == 0)
        return;
    // One key serves both texts: "health" finds the name and "health_description" the description.
    // A renamed key must therefore change in both places.
    const auto fill = [this](StatsBlock &row, const std::string &key, const std::string &value) {
        row.DisplayName = dislayName;
        row.SetName(Localization::GetString(key));
        row.SetDesc(Localization::GetString(key + "_description"));
        row.SetValue(value, true);
    };
    // The first comes from GetUnitStats and stands before the brackets; the second is the squad's
    // own unitStats and stands inside them. Rows that pass no base show 0 there.
    const UnitStats now = squad->GetUnitStats();
    const UnitStats &base = squad->unitStats;
    fill(*health, "health", Plain(now.health, base.health));
    fill(*armour, "armour", Plain(now.armour));
    fill(*baseDamage, "baseDamage", Plain(now.damage.baseDamage));
    fill(*armourDamage, "armourDamage", Plain(now.damage.armourDamage));
    fill(*attack, "attack", Percent(now.attack, base.attack));
    fill(*defence, "defence", Percent(now.defence, base.defence));
    fill(*missileBlock, "missileBlock", Percent(now.missileBlock));
    fill(*attackDistance, "attackDistance", Plain(now.attackDistance));
    fill(*speed, "speed", Plain(now.speed, base.speed));
    fill(*rotationSpeed, "rotationSpeed", Plain(now.rotationSpeed, base.rotationSpeed));
}

} // namespace lochos

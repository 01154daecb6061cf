/*
 * Fills the row of icons that tells the player what is acting on the squad. On start the icons are
 * made from one template, the handlers are joined to the squad's events, and the present state is
 * drawn once by hand. After that each event redraws its own part of the row, while a change of
 * equipment redraws the load and both lists of modifiers. Icons are reused by their position in a
 * list, so the same icon may stand for another modifier after the next event.
 */
#include "ui/hud/squad_cerrent_prop.h"

#include "battle/orders/squad_weight.h"
#include "battle/squad/squad.h"
#include "battle/stats/terrain_modifier.h"
#include "battle/tools.h"
#include "data/text/extensions.h"
#include "data/text/localized_strings.h"
#include "engine/ui/image.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/hud/formation_button.h"

namespace lochos {
namespace {

// Being negative, it fails the range test in CreateNew, so the icon is not moved after it is made.
constexpr int LAST = -1;
/// After the load, the formation and the fight.
constexpr int MODIFIERS_PLACE = 3;
// A sixth modifier gets a new icon at MODIFIERS_PLACE, which keeps it ahead of the terrain icons
// that already follow.
constexpr std::size_t ICONS_AT_FIRST = 5;

// Null hides the icon, which is how the callers clear those beyond the end of their list.
void ShowModifier(SquadPropertyIndicator &icon, const UnitStatsModifier *modifier) {
    if (modifier) {
        const Description description = modifier->GetDescription();
        icon.Present(description.icon, description, modifier->uiInfo.isPositiveModifier);
    } else {
        icon.Present();
    }
}

/// The picture of a load's own class, for its tip; the row itself shows one of three.
Sprite LoadIcon(UnitStats::EquipmentWeight load) {
    using enum UnitStats::EquipmentWeight;
    switch (load) {
    case VERY_LIGHT:
        return Sprite::Find("icons/weight_very_light");
    case LIGHT:
        return Sprite::Find("icons/weight_light");
    case MEDIUM:
        return Sprite::Find("icons/weight_medium");
    case HEAVY:
        return Sprite::Find("icons/weight_heavy");
    // Leaves the switch for the last return, which also serves a value outside the enum.
    case VERY_HEAVY:
        break;
    }
    return Sprite::Find("icons/weight_very_heavy");
}

} // namespace

void SquadPropertyIndicator::Present(Sprite sprite, std::optional<Description> d,
                                     std::optional<bool> isPositive) {
    // A description alone is enough to keep the node on; the load's indicator relies on this.
    GetNode().SetActive(sprite || d);
    if (img && sprite)
        img->SetSprite(sprite);
    if (d)
        desc = std::move(*d);
    // Unlike the picture and the text, the colour is not kept: a call without isPositive turns the
    // background black.
    if (background)
        background->SetColor(!isPositive   ? Colors::BLACK
                             : *isPositive ? Colors::GREEN
                                           : Colors::RED);
}

void SquadPropertyIndicator::OnPointerClick(const PointerEventData & /*event*/) {
    TipsPanel::Instance()->Show(desc, GetNode().Position());
}

void SquadCerrentProp::OnStart() {
    squad = Squad::playerSquadInstance;
    // With no squad nothing is made and nothing is subscribed, so the handlers, which use squad
    // and the icons unchecked, are not called.
    if (!squad)
        return;
    // The order of creation is the order in the row: formation, fight, modifiers, terrain.
    formationInd = &CreateNew("FormationProperty", LAST);
    inFightInd = &CreateNew("FightProperty", LAST);
    while (modifiersInd.size() < ICONS_AT_FIRST)
        modifiersInd.emplace_back(&CreateNew("ModifierProperty", LAST));
    while (terrainModifiersInd.size() < ICONS_AT_FIRST)
        terrainModifiersInd.emplace_back(&CreateNew("TerrainProperty", LAST));

    // Subscribed only now, since the handlers need the icons made above.
    squad->OnFormationChanged.Add(this, &SquadCerrentProp::ShowFormation);
    squad->OnInFightFlagChanged.Add(this, &SquadCerrentProp::ShowInFight);
    squad->OnModifiersListChanged.Add(this, &SquadCerrentProp::ShowModifiers);
    squad->OnTerrainModifiersListChanged.Add(this, &SquadCerrentProp::ShowTerrains);
    squad->GetInventory().OnEquipmentChanged.Add(this, &SquadCerrentProp::ShowEquipment);

    // The events tell only of changes, so the first state is drawn here. ShowEquipment draws both
    // lists of modifiers as well.
    ShowFormation(squad->CurrentFormationModifyers());
    ShowInFight(squad->InFight());
    ShowEquipment();
}

SquadPropertyIndicator &SquadCerrentProp::CreateNew(const char *name, int index) {
    Node &icon = iconOrginal.Instantiate(&GetNode());
    icon.SetName(name);
    // Zero counts as last too, as does an index past the end of the row.
    if (index > 0 && index < GetNode().ChildCount())
        icon.SetSiblingIndex(index);
    return icon.Require<SquadPropertyIndicator>();
}

void SquadCerrentProp::ShowFormation(const FormationStats &stats) {
    Description description = stats.GetDescription();
    // Replaces the description's own icon, so that the row and the tip both show the formation
    // button's picture.
    description.icon = FormationButton::GetIcon(stats.FORMATION);
    formationInd->Present(description.icon, description);
}

void SquadCerrentProp::ShowInFight(bool inFight) {
    if (inFight)
        inFightInd->Present(inFightIco,
                            Description{.icon = inFightIco,
                                        .name = LocalizedStrings::condition_inFight_name(),
                                        .desc = LocalizedStrings::condition_inFight_description()});
    else
        inFightInd->Present();
}

void SquadCerrentProp::ShowModifiers(const std::vector<UnitStatsModifier> &modifiers) {
    // With five icons, six modifiers add one; three modifiers fill icons 0 to 2 and hide 3 and 4.
    while (modifiersInd.size() < modifiers.size())
        modifiersInd.emplace_back(&CreateNew("ModifierProperty", MODIFIERS_PLACE));
    for (std::size_t i = 0; i < modifiersInd.size(); ++i)
        ShowModifier(*modifiersInd[i], i < modifiers.size() ? &modifiers[i] : nullptr);
}

void SquadCerrentProp::ShowTerrains(const std::vector<const SOTerrainStatsModifier *> &terrains) {
    while (terrainModifiersInd.size() < terrains.size())
        terrainModifiersInd.emplace_back(&CreateNew("TerrainProperty", LAST));
    // The mass picks which variant of each terrain's modifier applies, so a new load makes the
    // icons out of date even on the same ground.
    const float mass = squad->GetUnitStats().equipmentMass;
    for (std::size_t i = 0; i < terrainModifiersInd.size(); ++i)
        ShowModifier(*terrainModifiersInd[i], i < terrains.size()
                                                  ? &terrains[i]->GetModifierByEquipmentMass(mass)
                                                  : nullptr);
}

void SquadCerrentProp::ShowEquipment() {
    const auto load = Tools::Others::GetWeightByMass(squad->GetUnitStats().equipmentMass);
    ShowLoad(load, weightIcons, lightWeight, mediumWeight, heavyWeight);
    // The sprite is left empty because ShowLoad deals with the row's pictures; the icon in the
    // description is for the tip. weightIcons must hold at least one image, as the indicator is
    // found through the first.
    weightIcons.front()->GetNode().Parent()->Require<SquadPropertyIndicator>().Present(
        {}, Description{.icon = LoadIcon(load),
                        .name = Tools::Extensions::GetNameLocalize(load),
                        .desc = LocalizedStrings::weight_description()});

    // What the ground does to a soldier depends on his load.
    ShowModifiers(squad->StatsModifiers());
    ShowTerrains(squad->TerrainStatsModifiers());
}

} // namespace lochos

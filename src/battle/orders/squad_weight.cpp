/*
 * Turns a squad's equipment mass into a weight class, and shows it by a picture and a number of
 * lit icons. OnStart subscribes Present to equipment changes and runs it once. SetActive runs it
 * too, so that changes skipped while inactive show up.
 */
#include "battle/orders/squad_weight.h"

#include "battle/squad/squad.h"
#include "battle/tools.h"
#include "engine/ui/image.h"

namespace lochos {

void ShowLoad(UnitStats::EquipmentWeight load, const std::vector<Ref<Image>> &icons, Sprite light,
              Sprite medium, Sprite heavy) {
    using Weight = UnitStats::EquipmentWeight;
    const Sprite picture = load == Weight::VERY_LIGHT   ? light
                           : load == Weight::VERY_HEAVY ? heavy
                                                        : medium;
    // The comparison leans on the enum's order, lightest first. LIGHT lights one icon and MEDIUM
    // two, both with the medium picture.
    const int count = load <= Weight::LIGHT ? 1 : load == Weight::MEDIUM ? 2 : 3;
    for (int i = 0; const auto &icon : icons) {
        icon->SetSprite(picture);
        icon->GetNode().SetActive(i++ < count);
    }
}

void SquadWeight::OnStart() {
    if (!squad)
        squad = Squad::playerSquadInstance;
    if (squad)
        squad->GetInventory().OnEquipmentChanged.Add(this, &SquadWeight::Present);
    Present();
}

void SquadWeight::SetActive(bool value) {
    active = value;
    Present();
}

void SquadWeight::Present() {
    if (!squad || !active || !GetNode().IsActiveInHierarchy())
        return;
    ShowLoad(Tools::Others::GetWeightByMass(squad->GetUnitStats().equipmentMass), weightIcons,
             lihgtWeight, mediumWeight, heavyWeight);
}

} // namespace lochos

#include "battle/orders/squad_weight.h"

#include "battle/squad/squad.h"
#include "battle/tools.h"
#include "engine/ui/image.h"

namespace lochos {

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

    using Weight = UnitStats::EquipmentWeight;
    const Weight load = Tools::Others::GetWeightByMass(squad->GetUnitStats().equipmentMass);
    const Sprite picture = load == Weight::VERY_LIGHT   ? lihgtWeight
                           : load == Weight::VERY_HEAVY ? heavyWeight
                                                        : mediumWeight;
    const int count = load <= Weight::LIGHT ? 1 : load == Weight::MEDIUM ? 2 : 3;
    for (int i = 0; const auto &icon : weightIcons) {
        icon->SetSprite(picture);
        icon->GetNode().SetActive(i++ < count);
    }
}

} // namespace lochos

/*
 * Puts numbers on equipment, so that pieces can be compared by the strength they add and by their
 * worth in silver, and finds them on the screen by widget name.
 */
#include "play/players/appraisal.h"

#include "battle/squad/squad.h"
#include "content/market/inventory_widgets.h"
#include "content/market/market_tuning.h"
#include "play/players/scout.h"
#include "screens/inventory/drag_kinds.h"
#include "screens/market/prices.h"
#include "support/ui_driver.h"

namespace lochos::test {
namespace {

// Damage dealt over damage taken against one fixed foe, in phalanx. With attack 0.5 and damage 35
// in all, 0.5 * (35 - 9) = 13 is dealt; with defence 0.5 and armour 18, 0.5 * 20 = 10 is taken,
// giving 1.3.
float StrengthIn(const std::array<EquipmentStats, 4> &kit) {
    constexpr float FOE_ARMOUR = 9;
    constexpr float FOE_DAMAGE = 38;
    const UnitStats stats =
        UnitStats::CalcStats(OwnSquad().DefaultUnitStats(), kit, FormationStats::Phalanx());
    const float dealt =
        stats.attack * (stats.damage.baseDamage + stats.damage.armourDamage - FOE_ARMOUR);
    const float taken = (1 - stats.defence) * (FOE_DAMAGE - stats.armour);
    return dealt / taken;
}

} // namespace

// A fraction of the present strength: from 1.3 to 1.56 is 0.2, and a worse piece gives a negative
// number. The swap is made in a copy of the worn kit.
float GainOf(const EquipmentStats &piece) {
    if (piece.type == EquipmentStats::TypeOfEquipment::WEAPON &&
        !(piece.canReformToFhalanx && piece.canUseWithShield))
        return 0;
    auto kit = OwnSquad().GetInventory().WornStats();
    const float before = StrengthIn(kit);
    kit.at(static_cast<std::size_t>(piece.type)) = piece;
    return StrengthIn(kit) / before - 1;
}

float SilverValueOf(const EquipmentStack &stack) {
    static const MarketTuning::Rate rate = MarketTuning::Load().goldToSilver;
    const Price price = PriceOf(stack);
    return static_cast<float>(price.currency == Currency::GOLD ? price.amount * rate.to / rate.from
                                                               : price.amount);
}

std::string SlotFor(const EquipmentStats &piece) {
    return EQUIPMENT_SLOTS.at(static_cast<std::size_t>(piece.type)).name;
}

std::string BagCell(int index) { return "Bag" + std::to_string(index); }

// The nodes belong to the interface, so use the result before the widgets change.
std::vector<ShownStack> StacksIn(const std::string &name) {
    std::vector<ShownStack> shown;
    for (const DragEquipment *piece : UiDriver::Find(name).GetAllInChildren<DragEquipment>())
        shown.push_back({&piece->GetNode(), piece->EquipStack()});
    return shown;
}

} // namespace lochos::test

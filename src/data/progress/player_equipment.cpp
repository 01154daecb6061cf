#include "data/progress/player_equipment.h"

#include "data/wrappers/gps_constants.h"
#include "data/wrappers/gps_wrapper.h"

#include <algorithm>
#include <stdexcept>

namespace lochos {
namespace {

using EqId = DSPlayerEquipment::EqId;

auto SameKindAs(const auto &kind) {
    return [&kind](const EqId &entry) { return entry.Matches(kind); };
}

void AddUnlessListed(std::vector<EqId> &list, EqId kind) {
    if (std::ranges::none_of(list, SameKindAs(kind)))
        list.push_back(kind);
}

} // namespace

bool DSPlayerEquipment::IsThisEquipmantAllowed(const EquipmentStats &stats) const {
    return std::ranges::any_of(allowedEquipmentId, SameKindAs(stats));
}

EqId &DSPlayerEquipment::GetEquipmantAllowed(const EquipmentStats &stats) {
    const auto found = std::ranges::find_if(allowedEquipmentId, SameKindAs(stats));
    if (found == allowedEquipmentId.end())
        throw std::logic_error("Ну ты че. проверь сначала...");
    return *found;
}

void DSPlayerEquipment::AllowThisEquipment(const EquipmentStats &stats) {
    AddUnlessListed(allowedEquipmentId, {stats.id, stats.type, true});
}

int DSPlayerEquipment::DisallowThisEquipment(const EquipmentStats &stats) {
    return static_cast<int>(std::erase_if(allowedEquipmentId, SameKindAs(stats)));
}

bool DSPlayerEquipment::IsThisEquipmantInTempValues(const EquipmentStats &stats) const {
    return std::ranges::any_of(_tempAllowedEquipmentId, SameKindAs(stats));
}

void DSPlayerEquipment::AddTempValue(const EquipmentStats &stats) {
    AddUnlessListed(_tempAllowedEquipmentId, {stats.id, stats.type, true});
}

void DSPlayerEquipment::UndoSettingsChanges() {
    int weapons = 0;
    int armour = 0;
    for (const EqId &kind : _tempAllowedEquipmentId) {
        allowedEquipmentId.push_back(kind);
        ++(kind.type == Type::WEAPON ? weapons : armour);
    }

    using namespace GPSConstants;
    for (const auto id :
         {achievement_armourer_i, achievement_armourer_ii, achievement_armourer_iii})
        GPSWrapper::Achivement::IncrementProgress(id, armour);
    for (const auto id :
         {achievement_arms_dealer_i, achievement_arms_dealer_ii, achievement_arms_dealer_iii})
        GPSWrapper::Achivement::IncrementProgress(id, weapons);
}

void DSPlayerEquipment::Merge(const DSPlayerEquipment &other) {
    for (const EqId &kind : other.allowedEquipmentId)
        AddUnlessListed(allowedEquipmentId, kind);
}

} // namespace lochos

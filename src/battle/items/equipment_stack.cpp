/*
 * Keeps the number of pieces in a stack, describes them with the price of all, and checks a stack
 * that has been read from storage. Pushing and popping test their input before they change the
 * count, so a call that throws leaves the stack as it was.
 */
#include "battle/items/equipment_stack.h"

#include "data/text/localization.h"
#include "engine/storage/fields.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lochos {

void EquipmentStack::PushItems(const EquipmentStack &stack) {
    if (!equipmentStats.Equals(stack.equipmentStats))
        throw std::runtime_error("Тип или Id предметов, которые Вы пытаетесь стакать, разные. "
                                 "Нельзя стакать разные предметы.");
    _count += stack._count;
}

void EquipmentStack::PopItems(int count) {
    if (count < 0)
        throw std::invalid_argument(
            fmt::format("Нельзя взять отрицательное число предметов ({})", count));
    // Taking exactly as many as there are is allowed and leaves a count of 0.
    if (_count < count)
        throw std::runtime_error(fmt::format(
            "Нельзя взять больше предметов чем есть в стаке (есть {}, пытаетесь взять {}", _count,
            count));
    _count -= count;
}

Description EquipmentStack::GetDescription() const {
    Description description = equipmentStats.GetDescription();
    description.icon = equipmentMainProperties.icon;
    description.name = Localization::GetString(equipmentMainProperties.stringResourceName);
    description.desc = Localization::GetString(equipmentMainProperties.stringResourceDescription);
    // An empty piece has no cost in its description, and then none is added here. Otherwise the
    // price of one is cut to a whole number before it is multiplied, so three pieces at 7 cost 21.
    if (description.cost) {
        description.cost->costAll = equipmentStats.Cost() * _count;
        description.cost->costCurrency = equipmentMainProperties.currency;
    }
    return description;
}

void EquipmentStack::AfterRead() const {
    // Far more than can be gathered, and few enough for the price of all to fit an int.
    Check(_count >= 0 && _count <= 100'000, "the count is impossible");

    const std::string &path = equipmentMainProperties.pathToPrefab;
    // A stack without a path names no piece to compare with, so only its count is checked.
    if (path.empty())
        return;
    const auto *piece = Item::Find<Equipment>(path);
    Check(piece != nullptr, "there is no such piece of equipment");
    // Durability is not compared, because a stack may hold a piece in another state of wear than
    // its template.
    Check(piece->stats.type == equipmentStats.type && piece->stats.id == equipmentStats.id &&
              piece->stats.empty == equipmentStats.empty,
          "the stats are those of another piece");
    Check(equipmentMainProperties.currency != Currency::ANY, "the currency is impossible");
}

} // namespace lochos

#pragma once

#include "battle/items/equipment_stack.h"

#include <string>
#include <vector>

namespace lochos {
class Node;
} // namespace lochos

namespace lochos::test {

/// A piece is worth having when it makes the squad at least this much stronger.
constexpr float WORTHWHILE_GAIN = 0.04F;

/// The share by which the squad's phalanx would be stronger with that piece in its slot: the blows
/// that a man outlasts times the damage that he deals, against a middling foe. Nothing is gained by
/// a weapon that does not go with both phalanx and shield.
float GainOf(const EquipmentStats &piece);

/// With gold at the market's rate.
float SilverValueOf(const EquipmentStack &stack);

/// The name of the cell in which such a piece is worn.
std::string SlotFor(const EquipmentStats &piece);
std::string BagCell(int index);

/// A stack of equipment as the screen shows it.
struct ShownStack {
    Ref<Node> piece;
    EquipmentStack stack;
};

/// All that are shown below a named node.
std::vector<ShownStack> StacksIn(const std::string &name);

} // namespace lochos::test

/*
 * Moves the player's squad between the live game, stored records and a save. Storing takes an
 * inventory and a list of healths; loading and merging both end in TakeSoldiers and differ in how
 * they take the consumables. AfterRead belongs after Fields has filled a record, and turns blank
 * stacks into nulls before it checks the worn ones.
 */
#include "data/progress/player_squad.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "engine/storage/fields.h"

#include <algorithm>

namespace lochos {
namespace {

using Stack = std::shared_ptr<EquipmentStack>;
using Type = EquipmentStats::TypeOfEquipment;

constexpr int USUAL_SQUAD_SIZE = 30;
// No squad comes near these.
constexpr int MAX_SQUAD_SIZE = 300;
constexpr float MAX_HEALTH = 100'000;

// Null passes through, so empty backpack cells stay empty when TakeSoldiers maps this over them.
Stack CopyOf(const Stack &stack) {
    if (!stack)
        return nullptr;
    auto copy = std::make_shared<EquipmentStack>(*stack);
    copy->equipmentMainProperties.ResetIcon();
    return copy;
}

/// No stack is saved as a stack of defaults, which has no template path.
void DropIfBlank(Stack &stack) {
    if (stack && stack->equipmentMainProperties.pathToPrefab.empty())
        stack = nullptr;
}

} // namespace

// _count is declared before _health, so it is set in time to size it: with no live squad, 30
// healths of zero.
DSPlayerSquad::DSPlayerSquad()
    : _count(Squad::playerSquadInstance ? Squad::playerSquadInstance->fullSquadUnitCount
                                        : USUAL_SQUAD_SIZE),
      _health(static_cast<std::size_t>(_count)) {}

void DSPlayerSquad::SetSquadValues(const Squad &squad) {
    std::vector<float> health;
    for (const Ref<Unit> &unit : squad.Units())
        health.push_back(unit->Health());
    SetSquadValues(squad.GetInventory(), std::move(health));
}

// Both consumables must be non-null, as they are dereferenced. The count comes from the healths,
// so the two agree; an empty list would store a squad that AfterRead refuses.
void DSPlayerSquad::SetSquadValues(const Inventory &inventory, std::vector<float> health) {
    _isEmpty = false;
    _helmetStack = CopyOf(inventory.Helmet());
    _bodyStack = CopyOf(inventory.Body());
    _shieldStack = CopyOf(inventory.Shield());
    _weaponStack = CopyOf(inventory.Weapon());
    _firstConsumable = *inventory.FirstConsumable();
    _secondConsumable = *inventory.SecondConsumable();
    _inventory = inventory.StoredInventory();
    _count = static_cast<int>(health.size());
    _health = std::move(health);
}

void DSPlayerSquad::ApplyLoadedData(const DSPlayerSquad *data) {
    const DSPlayerSquad loaded = data ? *data : DSPlayerSquad{};
    _firstConsumable.ApplyLoadedData(&loaded._firstConsumable);
    _secondConsumable.ApplyLoadedData(&loaded._secondConsumable);
    TakeSoldiers(loaded);
}

void DSPlayerSquad::Merge(const DSPlayerSquad &other) {
    _firstConsumable = other._firstConsumable;
    _secondConsumable = other._secondConsumable;
    TakeSoldiers(other);
}

void DSPlayerSquad::TakeSoldiers(const DSPlayerSquad &other) {
    _isEmpty = other._isEmpty;
    _helmetStack = CopyOf(other._helmetStack);
    _bodyStack = CopyOf(other._bodyStack);
    _shieldStack = CopyOf(other._shieldStack);
    _weaponStack = CopyOf(other._weaponStack);
    // The transform writes over existing cells and cannot grow the vector, so the size is set
    // first.
    _inventory.resize(other._inventory.size());
    std::ranges::transform(other._inventory, _inventory.begin(), CopyOf);
    _count = other._count;
    _health = other._health;
}

void DSPlayerSquad::AfterRead() {
    Check(_count >= 0 && _count <= MAX_SQUAD_SIZE, "the number of soldiers is impossible");
    Check(_inventory.size() <= Inventory::BACKPACK_CELLS, "the backpack has too many cells");
    std::ranges::for_each(_inventory, DropIfBlank);

    for (const auto &[stack, slot] :
         {std::pair{&_helmetStack, Type::HEAD}, std::pair{&_bodyStack, Type::BODY},
          std::pair{&_shieldStack, Type::SHIELD}, std::pair{&_weaponStack, Type::WEAPON}}) {
        // Blanks go first, so a worn stack of defaults counts as missing whatever its type.
        DropIfBlank(*stack);
        Check(_isEmpty || (*stack && (*stack)->equipmentStats.type == slot),
              "a worn piece is missing or in the wrong slot");
    }
    if (_isEmpty)
        return;

    // A shorter saved backpack is padded with nulls. A longer one was refused above, so no item is
    // cut off here.
    _inventory.resize(Inventory::BACKPACK_CELLS);
    Check(_count > 0 && std::ssize(_health) == _count, "there is not one health for each soldier");
    // NaN fails these comparisons, so it is refused like zero.
    for (const float health : _health)
        Check(health > 0 && health <= MAX_HEALTH, "a soldier's health is impossible");
}

} // namespace lochos

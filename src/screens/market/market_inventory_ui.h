#pragma once

#include "battle/items/equipment_stack.h"
#include "screens/inventory/inventory_ui.h"

#include <string>
#include <vector>

namespace lochos {

/// The equipment on sale, shown one type at a time. The stock lasts as long as the scene. It holds
/// one stack for each kind and state of wear, and of one type no more stacks than there are cells.
class MarketInventoryUI final : public AInventoryUI {
public:
    using Type = EquipmentStats::TypeOfEquipment;
    using Stock = std::vector<std::shared_ptr<EquipmentStack>>;

    Template inventoryItemOriginal;
    /// The cells of a page.
    std::vector<Ref<Node>> items;

    static MarketInventoryUI *Instance() { return _instance; }

    /// In the order in which the stacks came.
    const Stock &GetStock() const { return inventory; }
    /// There is no room for the stack.
    bool Fill(const EquipmentStack &stack) const;
    /// Throws when there is no room. Neither of these two redraws.
    void AddToInventory(const EquipmentStack &stack);
    /// Throws when the stock lacks the pieces.
    void RemoveFtomInventory(const EquipmentStack &stack);
    void SetCurrentEquipmentType(Type type);

    void OnAwake() override { _instance = this; }

private:
    void DrawCells() override;
    Stock::const_iterator Find(const EquipmentStack &stack) const;

    static inline Ref<MarketInventoryUI> _instance;

    Type currentType = Type::HEAD;
    Stock inventory;
};

/// Stocks the market on its node, once, with every kind that the player has unlocked.
class FillMarketInventory final : public Component {
public:
    static constexpr int PIECES_OF_EACH = 30;

    std::string pathToEquipmentResources{Equipment::FOLDER};

    void Fill(MarketInventoryUI &inventory) const;

    void OnStart() override;
};

/// Makes the toggle on its node open one page of the market.
class SortEquipmentByType final : public Component {
public:
    Ref<MarketInventoryUI> inventoryIU;
    MarketInventoryUI::Type type = MarketInventoryUI::Type::HEAD;
    bool onlyIfToggleIsOn = true;
    bool initOnStart = true;
    bool initOnEnable = true;
    /// Optional: shown while the page has a kind that the player has not looked at.
    Ref<Node> newKindMarker;

    void SetFilterToInventory(bool togle) const;

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
};

} // namespace lochos

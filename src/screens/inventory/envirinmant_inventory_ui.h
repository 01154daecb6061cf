#pragma once

#include "screens/inventory/inventory_ui.h"

#include <vector>

namespace lochos {

class Collider;
class DroppedItem;
class EquipmentStack;
class LineRenderer;
struct EquipmentStats;

/// The equipment that lies around the player's squad, merged into one stack of each kind. It
/// searches when it redraws, as it does after deaths and as the squad marches, and again when a
/// piece of it is dropped, and picks up from what it found then. While the panel's toggle is held
/// it draws its reach as a circle, with the LineRenderer on its node.
class EnvirinmantInventoryUI final : public AInventoryUI {
public:
    Template inventoryItemOriginal;
    /// Kinds beyond their number are not shown.
    std::vector<Ref<Node>> envaironmentCells;
    /// The most dropped items that one search finds.
    int maxRhitsCount = 1000;
    int radiusToFind = 20;
    float delayBeforeDrawPickUpArea = 1;
    /// Degrees between two points of the circle.
    float rHitCirclreAngle = 20;

    static EnvirinmantInventoryUI *Instance() { return _instance; }

    /// How many such pieces lie in reach now. It searches again, for the squad may have marched on
    /// since the pieces were drawn.
    int CountInReach(const EquipmentStats &kind);
    /// Takes the stack's pieces off the ground, from what the last search found.
    void PickUpEquipment(const EquipmentStack &stack);

    void ContentToggle_OnDown();
    void ContentToggle_OnUp();

    void OnAwake() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void DrawCells() override;
    void FindItems();

    static inline Ref<EnvirinmantInventoryUI> _instance;

    std::vector<std::shared_ptr<EquipmentStack>> inventory;
    std::vector<Ref<DroppedItem>> rhits;
    /// Kept between searches, to allocate nothing.
    std::vector<Collider *> _overlaps;
    Vec2 _searchedAt;

    Ref<LineRenderer> lineRenderer;
    /// The circle about the origin.
    std::vector<Vec2> rHitCirclreSegments;
    bool toggleDown = false;
    float _heldFor = 0;
};

} // namespace lochos

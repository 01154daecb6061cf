#pragma once

#include "engine/scene/template.h"

namespace lochos {

class EquipmentStack;
class Unit;

/// Lays dropped equipment and the dead on the ground. It is made on first use and kept across
/// scenes; what it has laid down goes with the scene.
class DropingItemsManager final : public Component {
public:
    static constexpr const char *droppedItemOriginalResourcePath = "Prefabs/Inventory/DroppedItem";

    Template droppedItemOriginal;

    static DropingItemsManager *Instance();
    static Node &DroppedItemsContainer();
    static Node &DeatUnitsContainer();

    /// Lays a copy of the stack at the sender, up to `randmizePosition` away along each axis.
    void DropEquipment(const EquipmentStack &stack, const Node &sender, float randmizePosition = 0);
    void DropUnitCorp(Unit &corp);

    void OnAwake() override;

private:
    static inline Ref<DropingItemsManager> instance;
    static inline Ref<Node> droppedItemsContainer;
    static inline Ref<Node> deatUnitsContainer;
};

} // namespace lochos

#pragma once

#include "engine/scene/component.h"

#include <memory>

namespace lochos {

class EquipmentStack;

/// Equipment that lies on the ground. Its node is on the layer ITEM, with a trigger collider for
/// overlap queries to find.
class DroppedItem final : public Component {
public:
    const std::shared_ptr<EquipmentStack> &Stack() const { return _stack; }
    /// Also shows the piece's picture.
    void SetStack(std::shared_ptr<EquipmentStack> stack);

private:
    std::shared_ptr<EquipmentStack> _stack;
};

} // namespace lochos

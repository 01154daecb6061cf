#pragma once

#include "battle/items/equipment_stack.h"
#include "battle/skills/executable_stacks.h"
#include "screens/inventory/drag.h"

#include <stdexcept>

namespace lochos {

/// A piece that takes one kind of stack.
template <class Kind> class DragOf : public Drag {
public:
    std::shared_ptr<AStack> Stack() const override { return _stack; }
    void SetStack(std::shared_ptr<AStack> stack) override {
        auto own = std::dynamic_pointer_cast<Kind>(std::move(stack));
        if (!own)
            throw std::invalid_argument("не тот стак засунуть пытаешься.");
        _stack = std::move(own);
    }

protected:
    std::shared_ptr<Kind> _stack;
};

/// A stack of equipment with its count and, in the market, the marker of a kind that the player has
/// not looked at yet.
class DragEquipment final : public DragOf<EquipmentStack> {
public:
    Ref<Node> attentionImage;
    /// Follows the marker in the saved progress, and clears it there on a tap.
    bool showNewEquipment = false;

    const EquipmentStack &EquipStack() const { return *_stack; }

    void SetStack(std::shared_ptr<AStack> stack) override;
    void Present() override;
    void OnCantDrag() override;
    void OnPointerClick(const PointerEventData &event) override;

private:
    bool isNewItem = false;
};

class DragConsumable final : public DragOf<ConsumableStack> {
public:
    const ConsumableStack &GetConsumableStack() const { return *_stack; }
};

class DragSkill final : public DragOf<SkillStack> {
public:
    const SkillStack &GetSkillStack() const { return *_stack; }
};

} // namespace lochos

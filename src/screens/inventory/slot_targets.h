#pragma once

#include "screens/inventory/drop_to_me.h"

#include <memory>

namespace lochos {

class ConsumableStack;
class SkillStack;

/// Which of the squad's two slots.
enum class SkillNum { FIRS, SECOND };

/// One consumable slot. It charges for what enters and refunds what leaves, wherever that comes
/// from or goes, and must be empty to take anything.
class DropToConsumable final : public ADropToMe {
public:
    explicit DropToConsumable(SkillNum slot) : consumableCellNum(slot) {}

    SkillNum consumableCellNum;

    bool AddToThisInventory(const AStack &stack) override;
    void RemoveFromThisInventory(const AStack &stack) override;

private:
    Outcome Receive(const Drag &piece, ADropToMe &source) override;
    ConsumableStack &Slot() const;
};

/// One skill slot. A skill that it held before simply leaves the squad.
class DropToSkill final : public ADropToMe {
public:
    explicit DropToSkill(SkillNum slot) : skillNum(slot) {}

    SkillNum skillNum;

    bool AddToThisInventory(const AStack &stack) override;
    void RemoveFromThisInventory(const AStack &stack) override;

private:
    Outcome Receive(const Drag &piece, ADropToMe &source) override;
    /// Makes the saved progress share the squad's slot, so that it saves every change of it.
    SkillStack &RecordedSlot() const;
};

} // namespace lochos

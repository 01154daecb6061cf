#pragma once

#include "battle/skills/executable.h"
#include "engine/ui/pointer.h"

#include <memory>
#include <optional>
#include <vector>

namespace lochos {

class AExecutableStack;
class CanvasGroup;
class ConsumableStack;
class Image;
class Label;
class LineRenderer;
class SpriteRenderer;

/// One of the four action buttons. It serves a skill or consumable slot of the player's squad, lets
/// the player tap or aim it as its use type asks, and counts the cooldown down. Its node needs an
/// Image for the icon, a CanvasGroup, and a LineRenderer for the aim.
class SkillButton final : public Component, public PressHandler, public ClickHandler {
public:
    enum class Type { SKILL, CONSUMABLE };
    enum class SkillNum { FIRS, SECOND };

    Type typeOfSkill = Type::SKILL;
    SkillNum skillNum = SkillNum::FIRS;
    /// Holds the button, and is destroyed when the slot is empty or used up.
    Ref<Node> cell;
    Ref<Label> cooldownText;
    /// Its parent is the badge behind it.
    Ref<Label> countText;
    /// Filled by the share of the cooldown that is left.
    Ref<Image> cooldownRing;
    /// Pictures in the world that dress the aim's line: a disc, and an arrow with its pivot at the
    /// tail. Each is switched on while it is needed.
    Ref<SpriteRenderer> aimCircle;
    Ref<SpriteRenderer> aimArrow;
    /// Degrees between the points of the aim circle.
    float rHitCirclreAngle = 20;

    /// Binds the button to its slot.
    void Initiate();
    /// False while the cooldown runs.
    bool CanCast() const { return canCast; }
    /// It is dragged onto the field, not clicked.
    bool IsAimed() const { return useType != UseType::CLICK; }

    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData &event) override;
    void OnPointerUp(const PointerEventData &event) override;
    void OnPointerClick(const PointerEventData &event) override;

private:
    using UseType = Executable::ExecatableUseType;

    bool IsReady() const;
    /// Where a use with the pointer at that screen point would strike, if it can be aimed at all.
    std::optional<Vec2> AimAt(Vec2 screenPoint) const;
    void DrawCircle(Vec2 center, float radius);
    void DrawArrow(Vec2 from, Vec2 to);
    void EndPress();
    void Use(const Executable::Args &args);
    /// Counts down what is left of the cooldown.
    Routine WaitForCooldown(float time);
    void SetCanCast(bool value);
    void DecrementUsedConsumableCount(int count, Squad *owner);
    void ShowCount();

    std::shared_ptr<AExecutableStack> _stack;
    /// The same stack, on a consumable's button.
    std::shared_ptr<ConsumableStack> currentConsumable;
    UseType useType = UseType::CLICK;
    Ref<CanvasGroup> cg;
    Ref<LineRenderer> lineRenderer;
    /// A circle of radius 1.
    std::vector<Vec2> rHitCirclreSegments;
    int touchId = 0;
    bool drag = false;
    bool canCast = true;
    bool consumableCallbackExpected = false;
    /// The length of the last cooldown, and the game time at which it ends.
    float cooldown = 0;
    double cooledAt = 0;
    RoutineHandle _cooldown;
};

} // namespace lochos

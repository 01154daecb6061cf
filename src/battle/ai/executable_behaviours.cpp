/*
 * Turns the distance between an AI squad and the player into decisions to use the squad's slots.
 * The factory picks a behaviour by the item that a stack holds; each call of Behave then tests the
 * cooldown and the range, and hands the arguments its item needs to Use, which starts the cooldown
 * before it executes. Both squads and the distance come from the controller. The pilums behaviour
 * also listens to its consumable, lowers its stack by the number used and marks itself as disposed
 * when none are left.
 */
#include "battle/ai/executable_behaviours.h"

#include "battle/ai/ai_squad_controller.h"
#include "battle/skills/consumable_pilums_volley.h"
#include "battle/skills/skill_arrows_valley.h"
#include "battle/skills/skill_charge.h"
#include "battle/squad/squad.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <fmt/format.h>

namespace lochos {
namespace {

/// The shares of a charge's length between which the player must be.
constexpr float NEAREST_CHARGE = 0.3F;
constexpr float FARTHEST_CHARGE = 0.7F;
/// Seconds from the loosing of a volley to the middle of its fall.
constexpr float ARROW_FLIGHT = 2;
/// The shares of a pilum's reach within which it is thrown, and beyond which the next is readied.
constexpr float THROW_WITHIN = 0.7F;
constexpr float REARM_BEYOND = 0.65F;

// The stack must hold stats that implement the requested type: a cast to a reference cannot yield
// null, so a mismatch throws std::bad_cast.
template <class Stats> const Stats &StatsOf(const AExecutableStack &stack) {
    return dynamic_cast<const Stats &>(*stack.GetStats());
}

} // namespace

// `_readyAt` starts at 0, so the first use has no wait, and the cooldown is already over at the
// very moment it names.
bool AExecutableBehaviour::CoolingDown() const { return Time::Now() < _readyAt; }

// Fills in the owner itself, so callers give only the aim and the count. Init must come before
// Execute, which receives the stats but not the arguments.
void AExecutableBehaviour::Use(const AExecutableStack &stack, Executable::Args args) {
    _readyAt = Time::Now() + StatsOf<ISkillCooldownable>(stack).Cooldown();
    args.owner = controller.ConstrolledSquad();
    stack.GetItem()->Init(args);
    stack.GetItem()->Execute(stack.GetStats());
}

void SkillChargeBehaviour::Behave() {
    if (!controller.AttackPlayer() || CoolingDown())
        return;
    const Squad &squad = *controller.ConstrolledSquad();
    const auto &stats = StatsOf<SkillCharge::ChargeStats>(*stack);

    const UnitStatsModifier::Modifyer &speed = stats.modifyer.speed;
    const float speedFactor =
        speed.type == UnitStatsModifier::Modifyer::ValueType::ADD ? speed.value : speed.value + 1;
    // The length of the charge. A duration of 4 at a speed of 3 with a factor of 1.5 gives 18, so
    // the corrected distance must lie between about 5.4 and 12.6.
    const float reach = stats.duration * squad.CurrentSpeed() * speedFactor;
    // Both divisions drop the remainder: 35 men in rows of 10 make 3 rows and a half depth of 1.
    // `squadLength` must not be 0.
    const int halfDepth = squad.UnitCount() / squad.squadLength / 2;
    const float distance = controller.DistanceToPlayer() - static_cast<float>(halfDepth);

    if (distance >= NEAREST_CHARGE * reach && distance <= FARTHEST_CHARGE * reach)
        Use(*stack, {});
}

void ArrowVolleyBehaviour::Behave() {
    const float distance = controller.DistanceToPlayer();
    // Both bounds are excluded, so a player exactly on either radius is not shot at.
    if (CoolingDown() || distance >= controller.distancesOptions.radiusOfAttackArea ||
        distance <= controller.distancesOptions.radiusOfDefendArea)
        return;

    Log::Info("ArrowVolleyBehaviour:  player in radius of fire");
    const Vec2 aim = GerFirePos();
    Use(*stack, {.castPosition = aim, .castRotation = controller.ConstrolledSquad()->Rotation()});
    Log::Info("ArrowVolleyBehaviour:  executed");
    Log::Info(fmt::format("ArrowVolleyBehaviour:  target pos  -  ({:.1f}, {:.1f})", aim.x, aim.y));
}

Vec2 ArrowVolleyBehaviour::GerFirePos() const {
    const Squad &player = *controller.TargetSquad();
    if (!player.IsMoving())
        return player.CenterSquad();
    // With a delay of 1 the arrows fall after 3 seconds, so a player marching at 4 is aimed at 12
    // ahead of his centre.
    const float seconds = StatsOf<ISkillDelayable>(*stack).Delay() + ARROW_FLIGHT;
    return player.CenterSquad() + player.Direction() * (player.CurrentSpeed() * seconds);
}

PilumsVolleyBehaviour::PilumsVolleyBehaviour(std::shared_ptr<ConsumableStack> pilums,
                                             AiSquadController &leader)
    : AExecutableBehaviour(leader), stack(std::move(pilums)) {
    // The stack must already hold its consumable, since the subscription is made on the consumable
    // itself.
    stack->GetConsumable()->CallbackUsedCount.Add(this,
                                                  &PilumsVolleyBehaviour::Volley_CallbackUsedCount);
}

void PilumsVolleyBehaviour::Behave() {
    // The callback below takes the consumable out of an exhausted stack, so a call that arrives
    // before the controller drops this behaviour must end here, ahead of reading any stats.
    if (!stack->GetConsumable() || CoolingDown())
        return;
    const float reach = StatsOf<ISkillDirectionable>(*stack).Distance();
    const float distance = controller.DistanceToPlayer();

    if (throwPilums && distance <= THROW_WITHIN * reach &&
        distance <= controller.distancesOptions.radiusOfDefendArea) {
        // Without this the squad would throw again as soon as the cooldown ended, though the
        // player had not moved away.
        throwPilums = false;
        Use(*stack,
            {.castPosition = controller.TargetSquad()->CenterSquad(), .count = stack->Count()});
    } else if (distance > REARM_BEYOND * reach) {
        throwPilums = true;
    }
}

void PilumsVolleyBehaviour::Volley_CallbackUsedCount(int count, Squad *owner) {
    // The event belongs to the consumable and not to this stack, so it can report a volley of
    // another squad, which must not lower this count.
    if (owner != controller.ConstrolledSquad())
        return;
    stack->SetCount(stack->Count() - count);
    if (stack->Count() <= 0) {
        stack->SetConsumable(nullptr);
        DisposeMe();
    }
}

std::unique_ptr<AExecutableBehaviour>
ExecutableBehaviourFactory::GetBehaviour(const std::shared_ptr<AStack> &stack,
                                         AiSquadController &controller) {
    // An empty stack gives a null item. Every cast of it below is null as well, so it ends at the
    // final return like an item that has no behaviour.
    const Item *item = stack ? stack->GetItem() : nullptr;
    if (const auto skill = std::dynamic_pointer_cast<SkillStack>(stack)) {
        if (dynamic_cast<const SkillCharge *>(item))
            return std::make_unique<SkillChargeBehaviour>(skill, controller);
        if (dynamic_cast<const SkillArrowsValley *>(item))
            return std::make_unique<ArrowVolleyBehaviour>(skill, controller);
    } else if (const auto consumable = std::dynamic_pointer_cast<ConsumableStack>(stack)) {
        if (dynamic_cast<const ConsumablePilumsVolley *>(item))
            return std::make_unique<PilumsVolleyBehaviour>(consumable, controller);
    }
    return nullptr;
}

} // namespace lochos

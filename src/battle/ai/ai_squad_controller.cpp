/*
 * Steers a computer-led squad by two timers. The faster one measures distances, switches the squad
 * on or off, settles whether it attacks and runs its skills; the slower one turns that decision
 * into move orders. Formation is checked every frame, but from the distances of the last decision.
 * When both timers fall due in one frame the decision comes first, so the orders follow the new
 * one.
 */
#include "battle/ai/ai_squad_controller.h"

#include "battle/ai/executable_behaviours.h"
#include "battle/orders/squad_controller.h"
#include "battle/squad/squad.h"
#include "engine/core/time.h"

namespace lochos {
namespace {

using Formations = FormationStats::Formations;

/// A squad whose anchor is this near its post is at home.
constexpr float HOME_RANGE = 3;
/// An attacker forms its phalanx when the player is this much beyond the reach of its weapon.
constexpr float PHALANX_MARGIN = 3;

} // namespace

// Whatever is neither ranks nor phalanx counts as shields, here and in the cooldown below.
bool AiSquadController::ReformSettings::CanReformTo(Formations formation) const {
    return formation == Formations::RANKS     ? canReformRanks
           : formation == Formations::PHALANX ? canReformPhalanx
                                              : canReformShields;
}

float AiSquadController::ReformSettings::CooldownAfterReformTo(Formations formation) const {
    return formation == Formations::RANKS     ? cooldownAfterReformToRanks
           : formation == Formations::PHALANX ? cooldownAfterReformToPhalanx
                                              : cooldownAfterReformToShields;
}

// Constructor and destructor are defined here because the header only declares
// AExecutableBehaviour, and the vector of unique pointers needs the full type to delete its
// elements.
AiSquadController::AiSquadController() = default;
AiSquadController::~AiSquadController() = default;

void AiSquadController::OnStart() {
    squad = &GetNode().Require<Squad>();
    playerSquad = Squad::playerSquadInstance;
    startPosition = squad->PositionsTransform().Position();
    squad->OnSquadDestroy.Add(this, &AiSquadController::Destroy);

    const Inventory &inventory = squad->GetInventory();
    const std::shared_ptr<AStack> slots[] = {inventory.FirstSkill(), inventory.SecondSkill(),
                                             inventory.FirstConsumable(),
                                             inventory.SecondConsumable()};
    // A slot for which the factory returns null adds nothing, so the list may be shorter than the
    // slots, or empty.
    for (const auto &stack : slots)
        if (auto behaviour = ExecutableBehaviourFactory::GetBehaviour(stack, *this))
            allExeBehaviour.push_back(std::move(behaviour));
}

void AiSquadController::OnFrame() {
    if (!playerSquad)
        return;
    timerBehaviour += Time::Delta();
    timerAttack += Time::Delta();

    if (timerBehaviour >= distancesOptions.slowApdateDeltaTime) {
        // Starting again from zero drops the overshoot, so a long frame brings one decision and
        // not several. With frames of 0.03 seconds, an interval of 0.2 is really 0.21.
        timerBehaviour = 0;
        // The distances must be fresh before the next two calls, which both read them.
        CalcDistances();
        SetActiveSquad(distanceToPlayer <= distancesOptions.distanceToActivateSquad);
        SquadBehaviour();
        UseExecutables();
    }
    if (timerAttack >= distancesOptions.attackDeltaTime) {
        timerAttack = 0;
        SquadAttack();
    }
    SetFormation();
}

void AiSquadController::CalcDistances() {
    distanceToPlayer = Distance(squad->CenterSquad(), playerSquad->CenterSquad());
    distanceToStartPosition = Distance(squad->CenterSquad(), startPosition);
    distPlayerSquadToStartPos = Distance(playerSquad->CenterSquad(), startPosition);
}

// Switches the squad and its two containers but not this controller, which goes on measuring and
// can wake the squad when the player comes back in range.
void AiSquadController::SetActiveSquad(bool active) {
    if (active == squad->Enabled())
        return;
    squad->SetEnabled(active);
    squad->PositionsTransform().SetActive(active);
    squad->UnitsContainer().SetActive(active);
}

void AiSquadController::SquadBehaviour() {
    if (!squad->Enabled())
        return;
    // Nothing clears the flag in this mode, so an attacker that has once seen the player keeps
    // after him. A squad on HOLD matches neither branch, and its flag stays as it was.
    if (mode == AiSquadBehaviour::ATTACK && distanceToPlayer <= distancesOptions.radiusOfAttackArea)
        attackPlayer = true;
    else if (mode == AiSquadBehaviour::DEFEND)
        BehaviorOnDefend();
}

// Entering and leaving use different radii, so the squad doesn't waver at one border. With the
// defaults of 15 and 30, a squad at home starts when the player is within 15 of the post and stops
// once he is beyond 30. At 20 the flag keeps its value.
void AiSquadController::BehaviorOnDefend() {
    const float defendRadius = distancesOptions.radiusOfDefendArea;
    const float attackRadius = distancesOptions.radiusOfAttackArea;

    if (distPlayerSquadToStartPos > attackRadius)
        attackPlayer = false;
    if (distanceToStartPosition <= defendRadius) {
        if (distPlayerSquadToStartPos <= defendRadius)
            attackPlayer = true;
    } else if (distPlayerSquadToStartPos <= attackRadius &&
               distanceToStartPosition <= attackRadius) {
        // A defender already out, between the two radii, takes up the fight again at the wider
        // one: 20 from its post, it turns on a player who is 25 from it.
        attackPlayer = true;
    }
}

void AiSquadController::UseExecutables() {
    for (const auto &behaviour : allExeBehaviour)
        behaviour->Behave();
    // Spent behaviours are removed after the loop, since erasing during it would invalidate its
    // iterators.
    std::erase_if(allExeBehaviour, [](const auto &behaviour) { return behaviour->Disposed(); });
}

void AiSquadController::SquadAttack() {
    const bool atHome =
        Distance(squad->PositionsTransform().Position(), startPosition) <= HOME_RANGE;
    // Home is judged by the anchor, not by the centre of the men as in CalcDistances. A squad back
    // within 3 of its post gets no further orders until it attacks.
    if (!attackPlayer && atHome)
        return;
    SquadController &orders = *squad->Controller();
    orders.MoveToPoint(attackPlayer ? playerSquad->CenterSquad() : startPosition);
    // The bearing is towards the player even when the squad is going home, so it ends up facing
    // him.
    orders.RotateAfterMoving(Bearing(squad->CenterSquad(), playerSquad->CenterSquad()));
}

void AiSquadController::SetFormation() {
    // The routine still counts as running during its cooldown, so a new change cannot start until
    // that is over.
    if (mode == AiSquadBehaviour::HOLD || formationChangedRoutine.IsRunning())
        return;

    const bool defends = mode == AiSquadBehaviour::DEFEND;
    const float reach = squad->GetInventory().Weapon()->equipmentStats.attackDistance;
    // A defender closes up as soon as it attacks, an attacker only when near: with a reach of 2,
    // at a distance of 5 or less.
    const bool engaged = defends ? attackPlayer : distanceToPlayer <= reach + PHALANX_MARGIN;
    const Formations wanted = engaged ? Formations::PHALANX : Formations::RANKS;
    if (wanted == squad->CurrentFormation() || !reformOptions.CanReformTo(wanted))
        return;

    formationChangedRoutine = StartRoutine(SetFormationLate(
        defends ? reformOptions.reformLatencyInDefendMode : reformOptions.reformLatency, wanted));
}

Routine AiSquadController::SetFormationLate(float latency, Formations formation) {
    co_await WaitSeconds(latency);
    // The player's squad may have gone during the wait, so it is checked again. The formation
    // itself was chosen before the wait and isn't reconsidered, and the cooldown follows either
    // way.
    if (playerSquad)
        squad->SetCurrentFormation(formation);
    co_await WaitSeconds(reformOptions.CooldownAfterReformTo(formation));
}

} // namespace lochos

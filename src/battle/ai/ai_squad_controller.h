#pragma once

#include "battle/stats/formation_stats.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <limits>
#include <memory>
#include <vector>

namespace lochos {

class AExecutableBehaviour;
class Squad;

/// Leads the squad on its node against the player's. It hides the squad while the player is far,
/// decides between attacking and staying at home, renews its orders, changes its formation and has
/// it use its skills. Once the player's squad is gone it does nothing.
class AiSquadController final : public Component {
public:
    enum class AiSquadBehaviour {
        /// Never moves or changes formation, but uses its skills.
        HOLD,
        /// Goes for the player at first sight and never gives up.
        ATTACK,
        /// Fights an intruder near its post, and goes home when he has left.
        DEFEND,
    };

    struct DistancesSettings {
        /// Seconds between decisions.
        float slowApdateDeltaTime = 0.2F;
        /// Seconds between orders.
        float attackDeltaTime = 1;
        float distanceToActivateSquad = 50;
        /// Around the post: a defender attacks whoever enters it.
        float radiusOfDefendArea = 15;
        /// How far from its post a defender pursues, and how far an attacker sees.
        float radiusOfAttackArea = 30;

        void Reset() { *this = {}; }
    };

    /// Times are in seconds.
    struct ReformSettings {
        float reformLatency = 0.06F;
        float reformLatencyInDefendMode = 0;
        bool canReformRanks = true;
        float cooldownAfterReformToRanks = 1;
        bool canReformPhalanx = true;
        float cooldownAfterReformToPhalanx = 1;
        bool canReformShields = true;
        float cooldownAfterReformToShields = 1;

        /// Keeps `reformLatencyInDefendMode`.
        void Reset() { *this = {.reformLatencyInDefendMode = reformLatencyInDefendMode}; }
        bool CanReformTo(FormationStats::Formations formation) const;
        float CooldownAfterReformTo(FormationStats::Formations formation) const;
    };

    AiSquadController();
    ~AiSquadController() override;

    AiSquadBehaviour mode = AiSquadBehaviour::DEFEND;
    DistancesSettings distancesOptions;
    ReformSettings reformOptions;

    void ResetDistansesSettings() { distancesOptions.Reset(); }
    void ResetReformSettings() { reformOptions = {}; }

    /// Both are null before the first frame.
    Squad *ConstrolledSquad() const { return squad; }
    Squad *TargetSquad() const { return playerSquad; }
    /// Between squad centres, as of the last decision.
    float DistanceToPlayer() const { return distanceToPlayer; }
    float DistanceToStartPosition() const { return distanceToStartPosition; }
    float DistPlayerSquadToStartPos() const { return distPlayerSquadToStartPos; }
    bool AttackPlayer() const { return attackPlayer; }
    /// Where the squad stood at its first frame.
    Vec2 Post() const { return startPosition; }

    void OnStart() override;
    void OnFrame() override;

private:
    void CalcDistances();
    void SetActiveSquad(bool active);
    void SquadBehaviour();
    void BehaviorOnDefend();
    void UseExecutables();
    void SquadAttack();
    void SetFormation();
    Routine SetFormationLate(float latency, FormationStats::Formations formation);

    Ref<Squad> squad;
    Ref<Squad> playerSquad;
    Vec2 startPosition;
    /// Far until first measured, so that an attacker does not begin by forming its phalanx.
    float distanceToPlayer = std::numeric_limits<float>::infinity();
    float distanceToStartPosition = 0;
    float distPlayerSquadToStartPos = 0;
    bool attackPlayer = false;
    std::vector<std::unique_ptr<AExecutableBehaviour>> allExeBehaviour;
    float timerBehaviour = 0;
    float timerAttack = 0;
    /// Runs through both the latency of a change and the cooldown after it.
    RoutineHandle formationChangedRoutine;
};

} // namespace lochos

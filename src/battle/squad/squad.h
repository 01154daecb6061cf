#pragma once

#include "battle/items/inventory.h"
#include "battle/squad/modifier_reports.h"
#include "battle/squad/squad_tuning.h"
#include "battle/squad/unit_position.h"
#include "battle/stats/formation_stats.h"
#include "battle/stats/unit_stats.h"
#include "battle/stats/unit_stats_modifier.h"
#include "battle/unit/unit_fraction.h"
#include "engine/core/event.h"
#include "engine/scene/template.h"

#include <memory>
#include <optional>
#include <vector>

namespace lochos {

class DSPlayerSquad;
struct DSUnitStats;
class LineRenderer;
class SquadController;
class Unit;
struct SOTerrainStatsModifier;

/// A body of soldiers. The squad moves an anchor along its path and lays out one slot for each
/// soldier under it; the soldiers walk to their slots by themselves. It also keeps what they share:
/// the inventory, the base stats, the formation, the modifiers and the fight flag.
///
/// The node needs the children "Units" and "UnitPositions" (the anchor). The soldiers are made at
/// the first frame, so a spawner can set the public fields on a fresh clone.
class Squad final : public Component, public SquadTuning {
public:
    using UnitFraction = lochos::UnitFraction;
    using Modifiers = std::vector<UnitStatsModifier>;
    using TerrainModifiers = std::vector<const SOTerrainStatsModifier *>;

    /// The first squad tagged "Player" to wake. It is kept across scenes.
    static inline Ref<Squad> playerSquadInstance;

    /// On every set of the flag, changed or not.
    Event<bool> OnInFightFlagChanged;
    Event<int> OnUitCountChanged;
    Event<float> OnSumHealthChanged;
    /// On a change, and once at the first frame.
    Event<const FormationStats &> OnFormationChanged;
    /// Each soldier takes one piece out of the stack and drops it.
    Event<EquipmentStack &> OnDropStackFromInventory;
    /// After every layout of the slots.
    Event<FormationStats::Formations> OnReformSquad;
    Event<> OnInitiateUnitPositions;
    Event<const UnitStatsModifier &> OnBeginCharge, OnEndCharge;
    /// With the old and the new base stats.
    Event<const UnitStats &, const UnitStats &> OnUnitStatsChanged;
    Event<bool> OnDrawUnitHpChanged;
    /// When the last soldier has died, before OnUitCountChanged(0).
    Event<> OnSquadDestroy;
    Event<const UnitStatsModifier &> OnCallApplyModifierToAllUnit, OnCallRejectModifierToAllUnit;
    Event<const SOTerrainStatsModifier *> OnCallApplyTerrainModifierToAllUnit,
        OnCallRejectTerrainModifierToAllUnit;
    Event<const Modifiers &> OnModifiersListChanged;
    Event<const TerrainModifiers &> OnTerrainModifiersListChanged;

    Template unitOriginal;
    /// The formation to start in. Later, use SetCurrentFormation.
    FormationStats::Formations formation = FormationStats::Formations::RANKS;
    UnitFraction fraction = UnitFraction::ALLY;
    Inventory inventory;

    bool IsPlayerSquad() const { return this == playerSquadInstance; }
    Inventory &GetInventory() { return inventory; }
    const Inventory &GetInventory() const { return inventory; }
    /// Takes the movement orders. Null before the first frame.
    SquadController *Controller() const { return _controller.get(); }
    Node &UnitsContainer() const { return *_unitsContainer; }
    /// The anchor.
    Node &PositionsTransform() const { return *_anchor; }

    // Soldiers and formation

    int UnitCount() const { return static_cast<int>(unitPositions.size()); }
    int FULL_SQUAD_UNIT_COUNT() const { return fullSquadUnitCount; }
    int SQUAD_LENGTH() const { return squadLength; }
    int SQUAD_ROWS_MAX() const { return squadRowsMax; }
    /// One slot for each living soldier, row by row from the front.
    const std::vector<Ref<UnitPosition>> &UnitPositions() const { return unitPositions; }
    /// The living soldiers in the same order: a copy, so the loop may kill them.
    std::vector<Ref<Unit>> Units() const;
    /// Takes in a recruit.
    void AddUnit(Unit &unit);
    /// Called by a dying soldier.
    void UnitDeath(Unit &unit);
    /// Every soldier jumps onto his slot.
    void ResetUnitPositions();

    FormationStats::Formations CurrentFormation() const { return formation; }
    /// A formation that the equipment does not allow is refused; the player is told why.
    void SetCurrentFormation(FormationStats::Formations value);
    const FormationStats &CurrentFormationModifyers() const { return currentFormationModifyers; }
    /// Takes a slot out, if one is given, and lays out the rest.
    void ReformSquad(bool flipped, UnitPosition *objToRemove = nullptr);

    // Movement

    /// Point 0 is the start, and is not walked to.
    const std::optional<std::vector<Vec2>> &Path() const { return path; }
    /// Nothing stops the squad where it is.
    void SetPath(std::optional<std::vector<Vec2>> value);
    /// The last point of the path; zero without one.
    Vec2 EndMovePosition() const;
    void SetEndMovePosition(Vec2 position);
    /// The heading to take at the end of the path, and that of soldiers on their slots.
    float EndLookRotation() const { return _endLookRotation; }
    void SetEndLookRotation(float rotation) { _endLookRotation = WrapAngle(rotation); }
    /// The formation faces against the anchor: it turns about by making the rear rank the front.
    bool FlipRotation() const { return flipRotation; }
    void SetFlipRotation(bool value);
    /// The way the formation faces.
    float Rotation() const;
    Vec2 Direction() const { return DirectionOf(Rotation()); }
    /// The middle of the main body, which the rest of the game takes for the squad's position.
    Vec2 CenterSquad() const { return centerSquad; }
    bool IsMoving() const { return isMoving; }
    float CurrentSpeed() const { return currentSpeed; }
    float CurrentRotationSpeed() const { return currentRotationSpeed; }
    float MaxSpeed() const { return maxSpeed; }
    float MaxRotationSpeed() const { return maxRotationSpeed; }
    float RotationAcuracy() const { return rotationAcuracy; }
    float PositionAcuracy() const { return positionAcuracy; }

    // Stats and state

    /// With equipment, formation and modifiers; computed at every call.
    UnitStats GetUnitStats() const { return StatsUnder(statsModifyers, terrainStatsModifyers); }
    /// The same under other modifiers: a recruit lacks those that began before he joined.
    UnitStats StatsUnder(const Modifiers &modifiers, const TerrainModifiers &terrains) const;
    const UnitStats &DefaultUnitStats() const { return unitStats; }
    void SetDefaultUnitStats(const UnitStats &stats) { unitStats = stats; }
    /// Puts the player's trained values over the base stats.
    void SetUnitsStats(const DSUnitStats &stats);
    /// The sum over the soldiers.
    float SquadHealth() const { return squadHelth; }
    void SetSquadHealth(float health);
    /// The soldiers' rings show their health.
    bool DrawUnitHp() const { return drawUnitHp; }
    void SetDrawUnitHp(bool value);

    bool InFight() const { return inFight; }
    void SetInFight(bool value);
    int AttakingUnitsCount() const { return attakingUnitsCount; }
    void SetAttakingUnitsCount(int count);
    int TargettedUnitsCount() const { return targettedUnitsCount; }
    void SetTargettedUnitsCount(int count);

    /// The modifiers in force. Loop over a copy to remove them.
    const Modifiers &StatsModifiers() const { return statsModifyers; }
    const TerrainModifiers &TerrainStatsModifiers() const { return terrainStatsModifyers; }
    void AddStatsModifier(const UnitStatsModifier &modifier);
    void RemoveStatsModifier(const UnitStatsModifier &modifier);
    void AddTerrainStatsModifier(const SOTerrainStatsModifier *modifier);
    void RemoveTerrainStatsModifier(const SOTerrainStatsModifier *modifier);
    /// How many soldiers must report a modifier before it applies to all.
    int UnitCountToApplyModifier() const;
    /// Standing in terrain that masks it.
    bool Hiding() const { return hiding; }

    bool Charging() const { return charging; }
    /// Runs straight ahead under the modifier for so many seconds.
    void Charge(const UnitStatsModifier &modifyer, float duration);

    /// The soldiers lay the stack's pieces on the ground, one each.
    void DropEquipment(EquipmentStack &stack);
    /// Becomes the saved squad: its equipment, its numbers and its wounds.
    void Load(const DSPlayerSquad &squadToCopy);
    void ResetMainProps();

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    // squad.cpp
    void CreateUnit(int index);
    void AddUnitWithoutReformSquad(Unit &unit);
    void Death();

    // squad_formation.cpp
    /// The text that says why the squad cannot take the formation, or null if it can.
    const std::string *RefusalOf(FormationStats::Formations wanted) const;
    void SetProp(const EquipmentStack &newEquipment);
    /// Moves the men behind an entry of the slot list one row up; gives the entry left over.
    int CloseFile(int hole);
    void LayOutSlots(bool flipped);
    void FlipPhalanx();

    // squad_movement.cpp
    void CalcSpeed();
    void DrawPath();
    void CalcCenterSquad();
    void Moving();
    void MoveTo(Vec2 position);
    void LookWithoutFullRotation(float lookRot);

    // squad_state.cpp
    void SetFlagFight();
    bool HasFighters() const { return attakingUnitsCount > 0 || targettedUnitsCount > 0; }
    Routine OlreadyNotInFight(float duration);
    Routine CheckFightCounts();
    Routine WaitForEndGharge(UnitStatsModifier modifyer, float duration);
    void UnitModifierAdded(const UnitStatsModifier &modifier);
    void UnitModifierRemoved(const UnitStatsModifier &modifier);
    void UnitTerrainModifierAdded(const SOTerrainStatsModifier *modifier);
    void UnitTerrainModifierRemoved(const SOTerrainStatsModifier *modifier);
    void OnTerrainChanged();

    std::shared_ptr<SquadController> _controller;
    Ref<Node> _unitsContainer;
    Ref<Node> _anchor;
    std::vector<Ref<UnitPosition>> unitPositions;
    FormationStats currentFormationModifyers = FormationStats::Ranks();
    std::optional<std::vector<Vec2>> path;
    Modifiers statsModifyers;
    TerrainModifiers terrainStatsModifyers;
    ModifierReports<UnitStatsModifier> statsDictionary;
    ModifierReports<const SOTerrainStatsModifier *> terrainStatsDictionary;
    Ref<LineRenderer> lineRenderer;
    RoutineHandle _recounting;
    RoutineHandle _leavingFight;
    Vec2 centerSquad;
    std::size_t pathStep = 1;
    float _endLookRotation = 0;
    float maxSpeed = 4;
    float currentSpeed = 4;
    float currentRotationSpeed = 50;
    float squadHelth = 0;
    int squadRowsMax = 0;
    int attakingUnitsCount = 0;
    int targettedUnitsCount = 0;
    bool flipRotation = false;
    bool isMoving = false;
    bool inFight = false;
    bool hiding = false;
    bool drawUnitHp = false;
    bool charging = false;
};

} // namespace lochos

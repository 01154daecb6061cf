/*
 * Keeps the parts of a squad's state that change in battle and announces them through events:
 * whether it fights, whether it charges, and which modifiers hold for the whole squad. The
 * soldiers' fight counts pass through two setters to one flag, which goes up at once but comes
 * down only after a delay without fighters. Soldiers also report the modifiers and terrains they
 * gain or lose; when enough of them share one, it joins the squad's list and goes out to all of
 * them. A change to either list is followed by CalcSpeed and an event that carries the list.
 */
#include "battle/squad/squad.h"

#include "battle/orders/squad_mask.h"
#include "battle/squad/achivement_stand_to_the_last.h"
#include "battle/stats/terrain_modifier.h"
#include "battle/unit/unit.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "ui/sound/sound_manager.h"

#include <algorithm>
#include <utility>

namespace lochos {

namespace {

constexpr float RECOUNT_PERIOD = 2;
constexpr float CHARGE_SOUND_FADE = 0.2F;
constexpr float percentUnitCountToApplyModifier = 0.2F;

// Compares with ==, so terrains, which are held as pointers, match by address.
template <class List, class Value> bool Contains(const List &list, const Value &value) {
    return std::ranges::find(list, value) != list.end();
}

// There is one war cry, and it sounds at the player's squad whoever charges.
void PlayWarCry() {
    constexpr int PRIORITY = 10000;
    constexpr float EVERY_FRAME = 0.000001F;
    SoundManager *sound = SoundManager::Instance();
    const Squad *player = Squad::playerSquadInstance;
    if (sound && player)
        sound->PlayManagedSound(player, &player->PositionsTransform(),
                                {sound->SoundClipsContainer().FX().charge, false, 0.5F},
                                SoundType::FX, PRIORITY, 1, EVERY_FRAME);
}

void StopWarCry(float fade) {
    if (SoundManager *sound = SoundManager::Instance(); sound && Squad::playerSquadInstance)
        sound->StopPlayingManagedSound(Squad::playerSquadInstance, SoundType::FX, fade);
}

} // namespace

// Works on a copy, so the squad's base record stays as it was. Equipment and formation come first
// and are capped there; modifiers come after the caps, so an attack of 0.9 with 0.05 added ends at
// 0.95. The order of the list counts too: 2 plus 1, then times 1.5, gives 4.5, the other way round
// 4.
UnitStats Squad::StatsUnder(const Modifiers &modifiers, const TerrainModifiers &terrains) const {
    constexpr auto APPLY = UnitStatsModifier::UseType::APPLY;
    UnitStats stats =
        UnitStats::CalcStats(unitStats, inventory.WornStats(), currentFormationModifyers);
    for (const UnitStatsModifier &modifier : modifiers)
        stats = UnitStats::ModifyStats(stats, modifier, APPLY);
    // ModifyStats leaves equipmentMass alone, so every terrain in the list sees the same weight
    // class.
    for (const SOTerrainStatsModifier *terrain : terrains)
        stats = UnitStats::ModifyStats(
            stats, terrain->GetModifierByEquipmentMass(stats.equipmentMass), APPLY);
    return stats;
}

void Squad::SetSquadHealth(float health) {
    squadHelth = health;
    OnSumHealthChanged.Raise(health);
}

// The event goes out only on a real change, unlike in SetInFight, whose listeners may hear the
// same value several times.
void Squad::SetDrawUnitHp(bool value) {
    if (std::exchange(drawUnitHp, value) != value)
        OnDrawUnitHpChanged.Raise(value);
}

void Squad::SetInFight(bool value) {
    inFight = value;
    if (IsPlayerSquad())
        AchivementStandToTheLast::SetPlayerSquadInFight(value);
    OnInFightFlagChanged.Raise(value);
}

// Drifted counts are cut to what is possible: with 30 soldiers, 34 becomes 30 and -2 becomes 0.
void Squad::SetAttakingUnitsCount(int count) {
    attakingUnitsCount = std::clamp(count, 0, UnitCount());
    SetFlagFight();
}

void Squad::SetTargettedUnitsCount(int count) {
    targettedUnitsCount = std::clamp(count, 0, UnitCount());
    SetFlagFight();
}

// Fighters raise the flag at once. Without them a countdown starts, but only if none is running,
// so repeated reports of 0 neither restart nor double it.
void Squad::SetFlagFight() {
    if (HasFighters())
        SetInFight(true);
    else if (!_leavingFight.IsRunning())
        _leavingFight = StartRoutine(OlreadyNotInFight(delayToGetOutOfTheFight));
}

// Looks again after each frame and gives up as soon as there are fighters, leaving the flag up.
// The flag drops only when the whole duration has passed without any. A duration of 0 skips the
// loop and drops it without waiting.
Routine Squad::OlreadyNotInFight(float duration) {
    for (float waited = 0; waited < duration;) {
        waited += Time::Delta();
        co_await NextFrame();
        if (HasFighters())
            co_return;
    }
    SetInFight(false);
}

// The soldiers keep both counts by adding and subtracting, which lets them drift, also down to 0
// while men still fight: so the recount does not wait for a count above 0.
Routine Squad::CheckFightCounts() {
    // A slot counts once at most: three enemies on one soldier add 1, not 3.
    const auto count = [this](auto counts) {
        return static_cast<int>(
            std::ranges::count_if(unitPositions, counts, &UnitPosition::GetUnit));
    };
    for (;;) {
        co_await WaitSeconds(RECOUNT_PERIOD);
        if (!inFight)
            continue;
        // Goes through the setters, so the fight flag follows the corrected counts as it follows
        // the soldiers' own reports.
        SetAttakingUnitsCount(count(&Unit::Attaking));
        SetTargettedUnitsCount(count(&Unit::CountOfEnemiesWhichTagtetThisUnit));
    }
}

void Squad::Charge(const UnitStatsModifier &modifyer, float duration) {
    StartRoutine(WaitForEndGharge(modifyer, duration));
}

// The modifier is taken by value because the routine outlives the call to Charge, whose reference
// may be gone after the first wait. Both ends of the charge raise the same modifier, so listeners
// can take back exactly what they applied.
Routine Squad::WaitForEndGharge(UnitStatsModifier modifyer, float duration) {
    OnBeginCharge.Raise(modifyer);
    charging = true;
    PlayWarCry();

    // The fade lies inside the charge: 3 seconds are 2.8 of waiting and 0.2 of fading. A charge of
    // 0.1 seconds skips the first wait, and the last stop then cuts the fade short.
    if (duration > CHARGE_SOUND_FADE)
        co_await WaitSeconds(duration - CHARGE_SOUND_FADE);
    StopWarCry(CHARGE_SOUND_FADE);
    co_await WaitSeconds(std::min(duration, CHARGE_SOUND_FADE));

    OnEndCharge.Raise(modifyer);
    charging = false;
    StopWarCry(0);
}

// A fifth of the soldiers, rounded, but at least one: 30 give 6, 12 give 2, and 2 give 0.4, which
// is raised to 1. Without that floor a tiny squad would have a threshold of 0, and a count of 0
// would never be below it.
int Squad::UnitCountToApplyModifier() const {
    return std::max(1,
                    RoundToInt(static_cast<float>(UnitCount()) * percentUnitCountToApplyModifier));
}

// Tests for "at least" rather than "exactly", since the threshold moves with the size of the squad
// and a count may step past it.
void Squad::UnitModifierAdded(const UnitStatsModifier &modifier) {
    if (statsDictionary.Add(modifier) >= UnitCountToApplyModifier() &&
        !Contains(statsModifyers, modifier))
        AddStatsModifier(modifier);
}

// An empty count changes nothing. With 30 soldiers the modifier stays while 6 have it and is
// withdrawn from the whole squad at 5.
void Squad::UnitModifierRemoved(const UnitStatsModifier &modifier) {
    const std::optional<int> count = statsDictionary.Remove(modifier);
    if (count && *count < UnitCountToApplyModifier() && Contains(statsModifyers, modifier))
        RemoveStatsModifier(modifier);
}

void Squad::UnitTerrainModifierAdded(const SOTerrainStatsModifier *modifier) {
    if (terrainStatsDictionary.Add(modifier) >= UnitCountToApplyModifier() &&
        !Contains(terrainStatsModifyers, modifier))
        AddTerrainStatsModifier(modifier);
}

void Squad::UnitTerrainModifierRemoved(const SOTerrainStatsModifier *modifier) {
    const std::optional<int> count = terrainStatsDictionary.Remove(modifier);
    if (count && *count < UnitCountToApplyModifier() && Contains(terrainStatsModifyers, modifier))
        RemoveTerrainStatsModifier(modifier);
}

void Squad::AddStatsModifier(const UnitStatsModifier &modifier) {
    if (Contains(statsModifyers, modifier)) {
        Log::Info("Модификатор уже существует!");
        return;
    }
    statsModifyers.push_back(modifier);
    OnCallApplyModifierToAllUnit.Raise(modifier);
    CalcSpeed();
    OnModifiersListChanged.Raise(Modifiers(statsModifyers));
    Log::Info("было вызвано событие для применения модиф. ко всему отряду");
}

void Squad::RemoveStatsModifier(const UnitStatsModifier &modifier) {
    const auto entry = std::ranges::find(statsModifyers, modifier);
    if (entry == statsModifyers.end()) {
        Log::Info("такого модиф. отряда нет");
        return;
    }
    // The argument may be that very entry.
    const UnitStatsModifier removed = std::move(*entry);
    statsModifyers.erase(entry);
    // The entry is already off the list here, so a listener that reports the same modifier through
    // UnitModifierRemoved finds nothing to remove and does not start a second removal.
    OnCallRejectModifierToAllUnit.Raise(removed);
    statsDictionary.Forget(removed);
    CalcSpeed();
    OnModifiersListChanged.Raise(Modifiers(statsModifyers));
    Log::Info("было вызвано событие для отмены модиф. ко всему отряду");
}

void Squad::AddTerrainStatsModifier(const SOTerrainStatsModifier *modifier) {
    if (Contains(terrainStatsModifyers, modifier)) {
        Log::Info("Модификатор ландшафта отряда уже существует!");
        return;
    }
    terrainStatsModifyers.push_back(modifier);
    OnCallApplyTerrainModifierToAllUnit.Raise(modifier);
    OnTerrainChanged();
    Log::Info("было вызвано событие для применения модиф.ландшафта ко всему отряду");
}

void Squad::RemoveTerrainStatsModifier(const SOTerrainStatsModifier *modifier) {
    if (std::erase(terrainStatsModifyers, modifier) == 0) {
        Log::Info("такого модиф.ландшафта отряда нет");
        return;
    }
    OnCallRejectTerrainModifierToAllUnit.Raise(modifier);
    terrainStatsDictionary.Forget(modifier);
    OnTerrainChanged();
    Log::Info("было вызвано событие для отмены модиф.ландшафта ко всему отряду");
}

void Squad::OnTerrainChanged() {
    CalcSpeed();
    OnTerrainModifiersListChanged.Raise(TerrainModifiers(terrainStatsModifyers));
    // One terrain that needs the mask is enough, and the mask goes off only when the last such
    // terrain has left the list. Other squads keep the flag but do not touch the mask, which shows
    // the player's squad.
    hiding = std::ranges::any_of(terrainStatsModifyers, &SOTerrainStatsModifier::needMask);
    if (IsPlayerSquad() && SquadMask::Instance())
        SquadMask::Instance()->SetActive(hiding);
}

} // namespace lochos

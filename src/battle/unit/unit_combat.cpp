/*
 * Settles blows, missiles, stuns, falls and death. A melee blow rolls to land and may then be
 * blocked, a missile rolls once, and TakeHit rolls for nothing; what gets through ends in
 * TakeDamage, which lowers health, reports the loss and stuns. Recover runs the stun down and
 * raises a fallen man. Death first takes him out of his squad, and LateDeath later strips the
 * physics and announces the corpse. Hits on a man no longer alive do nothing.
 */
#include "battle/unit/unit.h"

#include "battle/items/equipment.h"
#include "battle/squad/squad.h"
#include "battle/terrain/droping_items_manager.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

#include <algorithm>

namespace lochos {

namespace {

using enum FormationStats::Formations;

/// The share of missed blows that is heard.
constexpr float MISS_SOUND_CHANCE = 0.05F;

bool Chance(float probability) { return Random::Shared().Value() <= probability; }

// A layer without a twin, a fallen one included, comes back unchanged.
Layer FallenTwinOf(Layer layer) {
    return layer == Layers::ALLY      ? Layers::FALLEN_ALLY
           : layer == Layers::ENEMY   ? Layers::FALLEN_ENEMY
           : layer == Layers::NEUTRAL ? Layers::FALLEN_NEUTRAL
                                      : layer;
}

} // namespace

// The sector opens equally to both sides and includes its edge: with a half sector of 60, a
// difference of 60 is in front and 61 is not.
bool Unit::InFrontSector(Vec2 point) const {
    return std::abs(DeltaAngle(GetNode().Rotation(), Bearing(Position(), point))) <=
           stats.defenceHalfSector;
}

// With 20 base and 5 armour damage against armour 15 he takes 10; from behind, a shield of armour
// 4 is added back for 14. Against armour 40 the sum is -15, and the armour damage of 5 still goes
// through.
float Unit::DamageThroughArmour(Damage damage, bool fromBack) const {
    float taken = damage.baseDamage + damage.armourDamage - stats.armour;
    if (fromBack && shield.equipment)
        taken += shield.equipment->stats.Armour();
    return std::max(taken, damage.armourDamage);
}

// Two separate rolls for a busy man: with defence 0.5 and defenceGoingThrough 0.4 he is open in
// 0.2 of cases, and so blocks 0.8 * 0.5 = 0.4 of blows.
bool Unit::Blocks() const {
    if (fallen)
        return false;
    // Outside the phalanx a man who is busy with an enemy of his own may leave himself open.
    if (!InFormation(PHALANX) && target && Chance(stats.defence * stats.defenceGoingThrough))
        return false;
    return Chance(stats.defence);
}

void Unit::TakeHitFromUnit(Unit &enemy) {
    if (!_alive)
        return;
    // Comes before the roll, so even a miss makes an idle man in the ranks turn on his attacker.
    if (InFormation(RANKS) && !target && enemy.selected && Reaches(enemy))
        SetTarget(&enemy);

    if (!Chance(enemy.stats.attack)) {
        if (Chance(MISS_SOUND_CHANCE))
            PlayBlowSound(Sound::missHit);
        return;
    }

    const bool inFront = InFrontSector(enemy.Position());
    // Worked out before the block is rolled, because a blocked blow is counted by the damage it
    // would have done.
    const float damage = DamageThroughArmour(enemy.stats.damage, !inFront);
    if (inFront && Blocks()) {
        PlayBlowSound(Sound::blockHit);
        CountBlockedDamage(damage);
    } else {
        TakeDamage(damage, enemy.squad);
    }
}

void Unit::TakeHitFromArrow(Damage damage, Vec2 arrowStartPosition, Squad *owner) {
    if (!_alive)
        return;
    const bool inFront = InFrontSector(arrowStartPosition);

    float hitChance = 1 - stats.missileBlock;
    // With a missile block of 0.6 the chance to be hit is 0.4; a shield giving 0.4 adds 0.2 in the
    // ranks, or the full 0.4 with raised shields.
    if ((!inFront || fallen) && squad) {
        // Takes back the shield's share of the missile block.
        const EquipmentStats &carried = squad->inventory.Shield()->equipmentStats;
        if (!carried.empty)
            hitChance += carried.MissileBlock() * (InFormation(RISEDSHIELDS) ? 1 : 0.5F);
    }

    const float taken = DamageThroughArmour(damage, !inFront);
    if (Chance(hitChance)) {
        TakeDamage(taken, owner);
    } else {
        ShowPopUpTakenDamageText("block", owner && owner->IsPlayerSquad());
        CountBlockedDamage(taken);
    }
}

void Unit::TakeHit(Damage damage, bool fromBack, Squad *owner) {
    TakeDamage(DamageThroughArmour(damage, fromBack), owner);
}

void Unit::TakeDamage(float damage, Squad *owner) {
    if (!_alive)
        return;
    PlayBlowSound(Sound::takeHit);
    PlayBlowSound(Sound::takeDamage);
    // Capped so that only health really lost is reported: 30 damage to a man with 12 left counts
    // as 12.
    const float taken = std::min(damage, stats.health);
    SetHealth(stats.health - taken);
    AfterTakingDamage(taken, owner);
    TakeStan(1);
}

// Running stops even where no stun follows, as for a man standing in the phalanx. A fallen man is
// stunned there too, since it is the end of the stun that raises him.
void Unit::TakeStan(float koef) {
    if (!_alive || charging || stanned)
        return;
    SetRunning(false);
    if (InFormation(PHALANX) && !fallen)
        return;
    stanned = true;
    _stunLeft = Clamp01(koef) * (fallen ? delayAfterFalling : delayAfterTakingDamage);
    SetTarget(nullptr);
}

// A timer and not a routine, which would end for good when a distant squad is hidden.
void Unit::Recover(float seconds) {
    _stunLeft -= seconds;
    if (_stunLeft > 0)
        return;
    stanned = false;
    if (fallen)
        StandUp();
}

void Unit::FallDown() {
    if (!_alive)
        return;
    GetNode().SetLayer(FallenTwinOf(GetNode().GetLayer()));
    fallen = true;
    // Must precede TakeStan, which refuses a charging man; the fallen flag set above makes it use
    // the longer-lived delayAfterFalling branch.
    SetCharging(false);
    SetRunning(false);
    OnUnitFallDown.Raise();
    TakeStan(1);
}

void Unit::StandUp() {
    if (!_alive)
        return;
    GetNode().SetLayer(normLayer);
    fallen = false;
    OnUnitStandUp.Raise();
}

// May be called again on a dead man: the first part runs once, and a later call with instantDeath
// only finishes the corpse.
void Unit::Death(bool instantDeath) {
    if (_alive) {
        SetSelected(false);
        SetRunning(false);
        _alive = false;
        if (squad)
            LeaveSquad();
        DropingItemsManager::Instance()->DropUnitCorp(*this);
    }
    if (instantDeath)
        LateDeath();
}

void Unit::LeaveSquad() {
    DropEquipment();
    StopListeningToSquad();
    SetAttaking(false);
    SetTarget(nullptr);
    // Walks a copy, because an attacker who drops his target may be taken off this list meanwhile.
    for (const Ref<Unit> &attacker : std::vector(targettedBy))
        if (attacker)
            attacker->SetTarget(nullptr);

    for (const UnitStatsModifier &modifier : statsModifyers)
        RemoveStatsModifyer(modifier);
    for (const SOTerrainStatsModifier *terrain : terrainStatsModifyers)
        RemoveTerrainStatsModifyer(terrain);
    // Comes last, after his modifiers have been reported as removed.
    squad->UnitDeath(*this);
}

void Unit::LateDeath() {
    _collider->DestroyImmediate();
    _rigidBody->DestroyImmediate();
    // Listeners still get a whole Unit, but one without collider or rigid body; the component
    // itself goes only after both events.
    OnUnitDeath.Raise(*this);
    OnAnyUnitDeath().Raise();
    DestroyImmediate();
}

} // namespace lochos

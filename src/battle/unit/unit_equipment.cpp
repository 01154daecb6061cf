/*
 * Keeps a soldier's worn pieces, his visuals and his stats in step with the squad's inventory.
 * Putting a piece on swaps its node, notes which kind was issued and raises an event, and a weapon
 * also decides the arms that hold it. Stats are either rebuilt whole from the squad and the
 * soldier's own modifier lists, or patched in place as one modifier comes or goes, so lists and
 * stats have to change together. The rest turns weapons aside for the phalanx and drops his gear.
 */
#include "battle/unit/unit.h"

#include "battle/items/equipment.h"
#include "battle/squad/squad.h"
#include "battle/stats/terrain_modifier.h"
#include "battle/terrain/droping_items_manager.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/resources.h"

#include <algorithm>

namespace lochos {

namespace {

using enum FormationStats::Formations;
using enum UnitStatsModifier::UseType;

/// Which way a row of the phalanx turns its weapons, so that they pass between the men in front.
float WeaponTurnOfRow(int row) { return row % 2 == 0 ? 1.0F : row % 3 == 0 ? -1.0F : 0.0F; }

// The mass in the stats passed in picks the modifier, so light and heavy soldiers can fare
// differently on the same ground.
UnitStats OnTerrain(const UnitStats &stats, const SOTerrainStatsModifier &terrain,
                    UnitStatsModifier::UseType use) {
    return UnitStats::ModifyStats(stats, terrain.GetModifierByEquipmentMass(stats.equipmentMass),
                                  use);
}

} // namespace

// Each slot is dereferenced unchecked, so even a bare one has to hold a stack. Unlike
// CheckEquipment, this does not rebuild the stats.
void Unit::SetEquipment() {
    Inventory &inventory = squad->inventory;
    SetHelmet(*inventory.Helmet());
    SetBody(*inventory.Body());
    SetShield(*inventory.Shield());
    SetWeapon(*inventory.Weapon());
}

void Unit::Wear(WornPiece &piece, const EquipmentStack &stack, const char *name,
                const Event<Node &> &changed) {
    const Template original =
        Resources::Get().LoadTemplate(stack.equipmentMainProperties.pathToPrefab);
    ReplaceVisual(piece.visual, original, name);
    // Looked up only after the swap, since the component belongs to the new node. The event comes
    // last, so that listeners find the piece complete.
    piece.equipment = &piece.visual->Require<Equipment>();
    piece.equipment->stats = stack.equipmentStats;
    piece.issued = stack.equipmentStats.Kind();
    changed.Raise(*piece.visual);
}

void Unit::ReplaceVisual(Ref<Node> &visual, const Template &original, const char *name) {
    // There is no old visual the first time. Later it goes at once, so that two pieces never hang
    // on him together.
    if (visual)
        visual->DestroyImmediate();
    visual = &original.Instantiate(&GetNode());
    visual->SetName(name);
}

void Unit::SetHelmet(const EquipmentStack &stack) {
    Wear(helmet, stack, "Helmet", OnHelmetChanged);
}

void Unit::SetBody(const EquipmentStack &stack) { Wear(body, stack, "Body", OnBodyChanged); }

void Unit::SetShield(const EquipmentStack &stack) {
    Wear(shield, stack, "Shield", OnShieldChanged);
}

void Unit::SetWeapon(const EquipmentStack &stack) {
    Wear(weapon, stack, "Weapon", OnWeaponChanged);
    const EquipmentStats &held = stack.equipmentStats;
    // Without canReformToFhalanx he gets the sword arms, whatever the other flag says. With it,
    // canReformToPhalanxInFight decides between spear and pike.
    const Template &grip = !held.canReformToFhalanx         ? arms_with_sword
                           : held.canReformToPhalanxInFight ? arms_with_spear
                                                            : arms_with_pike;
    ReplaceVisual(arms, grip, "Arms");
    OnArmsChanged.Raise(*arms);
}

// Compares the kind noted by Wear with what the slot holds now, and puts on only the pieces that
// differ.
void Unit::CheckEquipment() {
    bool changed = false;
    const auto check = [&](const WornPiece &piece, const EquipmentStack &issued, auto putOn) {
        if (piece.issued == issued.equipmentStats.Kind())
            return;
        (this->*putOn)(issued);
        changed = true;
    };
    Inventory &inventory = squad->inventory;
    check(helmet, *inventory.Helmet(), &Unit::SetHelmet);
    check(body, *inventory.Body(), &Unit::SetBody);
    check(shield, *inventory.Shield(), &Unit::SetShield);
    check(weapon, *inventory.Weapon(), &Unit::SetWeapon);
    // Waits for all four checks, so that a swap of helmet and shield together costs one rebuild.
    if (changed)
        SetProperties();
}

void Unit::SetProperties() {
    Log::Warning("SetProperties");
    // The rebuild overwrites all the stats, wounds included. A man with 40 health left under squad
    // stats of 100 keeps his 40.
    const float health = stats.health;
    stats = squad->StatsUnder(statsModifyers, terrainStatsModifyers);
    // A new soldier has none yet, and starts whole.
    if (health > 0)
        stats.health = health;
    _rigidBody->SetMass(stats.equipmentMass);
}

void Unit::Squad_OnUnitStatsChanged(const UnitStats &oldS, const UnitStats &newS) {
    Log::Warning("Squad_OnUnitStatsChanged");
    // A cut only caps him, while a rise keeps his share: at 60 when the squad goes from 100 to
    // 150, he gets 150 * 60 / 100 = 90. This has to precede SetProperties, which carries his
    // current health over.
    if (newS.health < stats.health)
        SetHealth(newS.health);
    else if (oldS.health > 0 && oldS.health < newS.health)
        SetHealth(newS.health * stats.health / oldS.health);
    SetProperties();
}

void Unit::OnFormationChanged() {
    SetProperties();
    const bool phalanx = InFormation(PHALANX);
    currentAttackDeltaTime = phalanx ? attacInPhalanxDeltaTime : attacInRanksDeltaTime;
    // A set pushingAlly would keep MovingInPhalanx from running, and OnContactEnd takes nobody off
    // the list outside RANKS.
    if (phalanx) {
        pushingAlly = false;
        pushedUnit.clear();
    }
}

void Unit::OnReformSquad(FormationStats::Formations newFormation) {
    // With a deviation of 10, row 2 turns by 10, row 3 by -10, row 1 not at all, and row 6 by 10
    // because even rows are tested first. Formations other than these two leave the turn as it is.
    if (newFormation == PHALANX)
        RotateBody(WeaponTurnOfRow(TargetMovePositionObject->RowInPhalanx()) *
                   weaponAngleDeviation);
    else if (newFormation == RANKS)
        RotateBody(0);
}

void Unit::RotateBody(float angle) {
    for (Node *visual : {Weapon(), Arms(), Body()})
        visual->SetLocalRotation(angle);
    // Swings the tip round at an unchanged distance, so that the attack line follows the turned
    // weapon.
    endRay->SetLocalPosition(DirectionOf(angle) * endRay->LocalPosition().Length());
}

void Unit::OnCallApplyModifierToAll(const UnitStatsModifier &modifier) {
    // A modifier is held once at most. Rejecting undoes a single application, so a second one
    // would stay in the stats.
    if (std::ranges::count(statsModifyers, modifier) > 0)
        return;
    statsModifyers.push_back(modifier);
    stats = UnitStats::ModifyStats(stats, modifier, APPLY);
}

void Unit::OnCallRejectModifierToAll(const UnitStatsModifier &modifier) {
    if (std::erase(statsModifyers, modifier) > 0)
        stats = UnitStats::ModifyStats(stats, modifier, REJECT);
}

void Unit::OnCallApplyTerrainModifierToAll(const SOTerrainStatsModifier *terrain) {
    if (std::ranges::count(terrainStatsModifyers, terrain) > 0)
        return;
    terrainStatsModifyers.push_back(terrain);
    stats = OnTerrain(stats, *terrain, APPLY);
    PlayRanningSound();
}

void Unit::OnCallRejectTerrainModifierToAll(const SOTerrainStatsModifier *terrain) {
    // Rejecting a terrain that was never applied must not touch the stats. Terrains are matched by
    // pointer, not by content.
    if (std::erase(terrainStatsModifyers, terrain) == 0)
        return;
    stats = OnTerrain(stats, *terrain, REJECT);
    PlayRanningSound();
}

void Unit::DropEquipment() {
    // His own pieces may lag behind a swap, and the replaced ones are already somewhere else.
    Inventory &inventory = squad->inventory;
    for (const auto &slot :
         {inventory.Helmet(), inventory.Body(), inventory.Shield(), inventory.Weapon()}) {
        if (slot->equipmentStats.empty)
            continue;
        // OnDropStack pops from the stack it is given, so a worn piece goes through this local one
        // and the squad's slot keeps its count. A backpack cell is passed itself and does lose a
        // piece: with 10 men counted, a stack of 12 gives one up and a stack of 9 none.
        EquipmentStack worn(*slot, 1);
        OnDropStack(worn);
    }

    // The backpack is shared: he carried a piece of every stack that has one for each man.
    for (int i = 0; i < inventory.Length(); ++i)
        if (const auto &cell = inventory[i]; cell && cell->Count() >= squad->UnitCount())
            OnDropStack(*cell);
}

void Unit::OnDropStack(EquipmentStack &stack) {
    if (stack.Count() <= 0)
        return;
    stack.PopItems(1);
    const EquipmentStack piece(stack, 1);
    DropingItemsManager::Instance()->DropEquipment(piece, GetNode());
}

} // namespace lochos

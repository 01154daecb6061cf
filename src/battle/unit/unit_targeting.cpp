#include "battle/unit/unit.h"

#include "battle/layers.h"
#include "battle/squad/squad.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace lochos {
namespace {

/// The width of a place in the ranks. An idle man turns on a foe who stands so much farther from
/// his place than his weapon reaches, and steps up to him.
constexpr float PACE = 1;
/// Degrees off the way the squad faces from which a foe stands beside a man rather than before him.
constexpr float ABREAST = 80;

} // namespace

void Unit::SetDistanceLineForAttack() {
    // In the phalanx the tip stays as far to the side as RotateBody put it.
    const Vec2 tip{endRay->LocalPosition().x, stats.attackDistance};
    endRay->SetLocalPosition(tip);
    startRay->SetLocalPosition(MoveTowards(tip, Vec2{}, attackLineLength));
}

Unit::AttackBox Unit::PlaceAttackBox() {
    SetDistanceLineForAttack();
    const Vec2 start = GetNode().ToWorld(startRay->LocalPosition());
    const Vec2 end = GetNode().ToWorld(endRay->LocalPosition());
    return {(start + end) / 2, {attackLineWidth, attackLineLength}, Bearing(start, end)};
}

LayerMask Unit::EnemyLayers(bool includeFallenUnits) const {
    return includeFallenUnits ? rHitLayerEnemyAll : rHitLayerEnemyStaying;
}

bool Unit::Reaches(const Unit &other) const {
    return Distance(Position(), other.Position()) <= stats.attackDistance;
}

Unit *Unit::FindEnemy(bool includeFallenUnits) {
    const AttackBox box = PlaceAttackBox();
    const Collider *found =
        Physics::OverlapBox(box.center, box.size, box.heading, EnemyLayers(includeFallenUnits));
    return found ? found->GetNode().Get<Unit>() : nullptr;
}

std::vector<Unit *> Unit::FindEnemyes(bool byWeapon, bool includeFallenUnits) {
    const LayerMask layers = EnemyLayers(includeFallenUnits);
    std::vector<Collider *> found;
    if (byWeapon) {
        const AttackBox box = PlaceAttackBox();
        Physics::OverlapBoxAll(box.center, box.size, box.heading, layers, found);
    } else {
        Physics::OverlapCircleAll(Position() + GetNode().Up(), _collider->Radius(), layers, found);
    }

    std::vector<Unit *> enemies;
    for (const Collider *collider : found)
        if (Unit *enemy = collider->GetNode().Get<Unit>())
            enemies.push_back(enemy);
    return enemies;
}

void Unit::FindTarget() {
    if (!squad)
        return;
    if (InFormation(FormationStats::Formations::PHALANX)) {
        // A phalanx strikes whoever stands at its points, marked or not.
        Unit *enemy = FindEnemy(true);
        if (!enemy || enemy->IsAlive())
            SetTarget(enemy);
        _foeAtHand = nullptr;
        return;
    }
    if (target) {
        if (!target->IsAlive() || !target->selected || !Reaches(*target))
            SetTarget(nullptr);
    } else if (Unit *enemy = NearestMarkedOnHisWeapon()) {
        SetTarget(enemy);
    }
    _foeAtHand = target ? nullptr : NearestFoeAtHand();
}

// Any of those along his weapon may be the one the player marked: an unmarked man, or one dying,
// who stands there too must not hide him. The whole length counts, from his hands to the tip, or
// a spearman would never strike a foe pressed against his shield, nor one he turned on at hand.
Unit *Unit::NearestMarkedOnHisWeapon() {
    // Main thread only; kept so that the search takes nothing from the heap.
    static std::vector<Collider *> found;
    SetDistanceLineForAttack();
    // Raised shields keep the weapon turned as far as the phalanx put it.
    const Vec2 end = GetNode().ToWorld(endRay->LocalPosition());
    const Vec2 size{attackLineWidth, Distance(Position(), end)};
    Physics::OverlapBoxAll((Position() + end) / 2, size, Bearing(Position(), end),
                           EnemyLayers(true), found);
    Unit *nearest = nullptr;
    float nearestDistance = 0;
    for (const Collider *collider : found) {
        Unit *foe = collider->GetNode().Get<Unit>();
        if (!foe || !foe->selected || !foe->IsAlive())
            continue;
        const float distance = DistanceSquared(Position(), foe->Position());
        if (!nearest || distance < nearestDistance)
            std::tie(nearest, nearestDistance) = std::pair(foe, distance);
    }
    return nearest;
}

// Those who got in among the ranks, or past them, stand beside a man or at his back, where the tip
// of his weapon never finds them.
Unit *Unit::NearestFoeAtHand() const {
    // Main thread only; kept so that the search takes nothing from the heap.
    static std::vector<Collider *> found;
    const Vec2 place = TargetMovePositionObject->GetNode().Position();
    Physics::OverlapCircleAll(place, stats.attackDistance + PACE, EnemyLayers(true), found);
    Unit *nearest = nullptr;
    float nearestDistance = 0;
    for (const Collider *collider : found) {
        // Most of those found stand before him or beyond his reach, which his place tells without
        // a look at the man: in a crowded melee that look costs more than the rest.
        const Node &node = collider->GetNode();
        if (!InReachAtHand(node.Position()))
            continue;
        Unit *foe = node.Get<Unit>();
        if (!foe || !IsAtHand(*foe))
            continue;
        const float distance = DistanceSquared(Position(), foe->Position());
        if (!nearest || distance < nearestDistance)
            std::tie(nearest, nearestDistance) = std::pair(foe, distance);
    }
    // Not one across a wall or a fence, whom he would lean on it for.
    if (nearest && Physics::Linecast(Position(), nearest->Position(), Layers::OBSTACLES))
        return nullptr;
    return nearest;
}

bool Unit::IsAtHand(const Unit &foe) const {
    return foe.IsAlive() && foe.selected && InReachAtHand(foe.Position());
}

bool Unit::InReachAtHand(Vec2 point) const {
    const Vec2 place = TargetMovePositionObject->GetNode().Position();
    const float range = stats.attackDistance + PACE;
    // One before him is left to the tip of his weapon, as it always was, so that the rear ranks
    // do not turn from the way the squad faces.
    return DistanceSquared(place, point) <= range * range &&
           std::abs(DeltaAngle(squad->EndLookRotation(), Bearing(place, point))) >= ABREAST;
}

void Unit::SetTarget(Unit *newTarget) {
    if (target)
        target->RemoveTagrettedBy(*this);
    if (newTarget)
        newTarget->AddTargettedBy(*this);
    target = newTarget;
}

void Unit::AddTargettedBy(Unit &unit) {
    if (!squad)
        return;
    if (targettedBy.empty())
        squad->SetTargettedUnitsCount(squad->TargettedUnitsCount() + 1);
    targettedBy.emplace_back(&unit);
}

void Unit::RemoveTagrettedBy(const Unit &unit) {
    if (!squad)
        return;
    // Only the last one to let go takes him off the count: one that the sweep dropped already
    // went with the others, and the count belongs to all the squad's men.
    const auto entry = std::ranges::find(targettedBy, &unit, &Ref<Unit>::Get);
    if (entry == targettedBy.end())
        return;
    targettedBy.erase(entry);
    if (targettedBy.empty())
        squad->SetTargettedUnitsCount(squad->TargettedUnitsCount() - 1);
}

void Unit::ForgetDistantAttackers() {
    if (targettedBy.empty())
        return;
    std::erase_if(targettedBy,
                  [this](const Unit *attacker) { return !attacker || !attacker->Reaches(*this); });
    if (targettedBy.empty() && squad)
        squad->SetTargettedUnitsCount(squad->TargettedUnitsCount() - 1);
}

void Unit::AttackTarget() {
    if (!target) {
        SetAttaking(false);
        return;
    }
    target->TakeHitFromUnit(*this);
    SetAttaking(true);
    SetHit(true);
}

} // namespace lochos

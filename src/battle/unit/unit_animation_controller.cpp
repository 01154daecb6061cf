/*
 * Turns a soldier's events into pictures: the handlers settle on a pose, and Show puts it on the
 * stored layers, the outline and the sorting group. Formation and fight state are copied from the
 * squad's events, while running, charging and fallen are read from the soldier when needed. A new
 * piece replaces its layer's entry and is drawn in the pose last shown. Death shows a final pose
 * and then removes the animating components, this one last.
 */
#include "battle/unit/unit_animation_controller.h"

#include "battle/items/item.h"
#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "battle/unit/unit_outline.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace lochos {

namespace {

/// The rim is thin, and reads in a press only when it is solid.
constexpr float OUTLINE_ALPHA = 1;

} // namespace

void UnitAnimationController::OnAwake() {
    unit = &GetNode().Require<Unit>();
    group = GetNode().Get<SortingGroup>();
    if (underlayerOutline)
        underlayerOutline->Alpha = OUTLINE_ALPHA;

    const auto follow = [this](Event<Node &> &changed, EquipmentIndex index) {
        changed.Add(this, [this, index](Node &visual) { SetNewEquipment(index, visual); });
    };
    follow(unit->OnShieldChanged, EquipmentIndex::SHIELD);
    follow(unit->OnHelmetChanged, EquipmentIndex::HELMET);
    follow(unit->OnWeaponChanged, EquipmentIndex::WEAPON);
    follow(unit->OnBodyChanged, EquipmentIndex::BODY);
    follow(unit->OnArmsChanged, EquipmentIndex::ARMS);
    follow(unit->OnLegsChanged, EquipmentIndex::LEGS);
    unit->OnRunValueChanged.Add(this, &UnitAnimationController::SetAnimationStates);
    unit->OnChargingValueChanged.Add(this, &UnitAnimationController::SetAnimationStates);
    unit->OnUnitFallDown.Add(this, &UnitAnimationController::FallDown);
    unit->OnUnitStandUp.Add(this, &UnitAnimationController::StandUp);
    unit->OnUnitDeath.Add(this, &UnitAnimationController::Death);
    unit->AfterInitiate.Add(this, &UnitAnimationController::ListenToSquad);

    // Arms and legs are also taken directly, not only by event, and must exist by now, because
    // both pointers are dereferenced.
    SetNewEquipment(EquipmentIndex::ARMS, *unit->Arms());
    SetNewEquipment(EquipmentIndex::LEGS, *unit->Legs());
}

void UnitAnimationController::ListenToSquad() {
    // Without a squad he keeps the defaults: ranks, and not in a fight.
    Squad *squad = unit->squad;
    if (!squad)
        return;
    squad->OnInFightFlagChanged.Add(this, [this](bool value) {
        // The exchange stores the new flag and returns the old one, so a repeated value causes no
        // work.
        if (std::exchange(inFight, value) != value)
            SetAnimationStates();
    });
    squad->OnFormationChanged.Add(
        this, [this](const FormationStats &stats) { SetFormation(stats.FORMATION); });
    // The event tells only of later changes, so the present formation is fetched once here.
    SetFormation(squad->CurrentFormation());
}

int UnitAnimationController::SortingOrger() const { return group ? group->SortingOrder() : 0; }

void UnitAnimationController::SetSortingOrger(int order) {
    if (group)
        group->SetSortingOrder(order);
}

void UnitAnimationController::SetFormation(FormationStats::Formations value) {
    formation = value;
    SetAnimationStates();
    // Ungrouped, the spears of the rear rows lie over the shoulders of those in front.
    if (group)
        group->SetEnabled(formation != FormationStats::Formations::PHALANX);
}

void UnitAnimationController::SetNewEquipment(EquipmentIndex index, const Node &equipment) {
    _layers[static_cast<std::size_t>(index)] = {equipment.Get<SpriteRenderer>(),
                                                equipment.Get<UnitAnimation>()};
    // Uses the pose already shown, not a fresh one, so the new piece matches the other layers even
    // on a man who is lying down.
    Show(_shown, unit->Fallen() ? SortingLayer::Item : SortingLayer::Unit);
}

// Formation outranks charging, so a man charging in the phalanx shows phx_run or phx_idle. In the
// remaining formations charging outranks running, and running outranks the fight: one who runs
// while his squad fights shows rnk_run.
UnitAnimation::Pose UnitAnimationController::StandingPose() const {
    const bool run = unit->Running();
    if (formation == FormationStats::Formations::RISEDSHIELDS)
        return run ? Pose::shl_run : Pose::shl_idle;
    if (formation == FormationStats::Formations::PHALANX)
        return run ? Pose::phx_run : Pose::phx_idle;
    if (unit->Charging())
        return Pose::rnk_fight;
    return run ? Pose::rnk_run : inFight ? Pose::rnk_fight : Pose::rnk_idle;
}

void UnitAnimationController::SetAnimationStates() {
    if (const Pose pose = StandingPose(); !unit->Fallen() && pose != _shown)
        Show(pose, SortingLayer::Unit);
}

void UnitAnimationController::Show(Pose pose, SortingLayer drawLayer) {
    _shown = pose;
    for (std::size_t index = 0; index < _layers.size(); ++index) {
        const PosedLayer &layer = _layers[index];
        const bool posed = layer.renderer && layer.animation;
        // A layer that cannot be posed still passes on an empty sprite before it is skipped.
        if (underlayerOutline)
            underlayerOutline->Trace(index, posed ? layer.animation->Outline(pose) : Sprite());
        if (!posed)
            continue;
        layer.renderer->SetSprite(layer.animation->Picture(pose));
        layer.renderer->SetSortingLayer(drawLayer);
    }
    if (group)
        group->SetSortingLayer(drawLayer);
    if (underlayerOutline)
        underlayerOutline->ActivateOutline();
}

// The soldier sets his fallen flag before raising this, so a run or charge event raised on the way
// down cannot bring back a standing pose.
void UnitAnimationController::FallDown() {
    Show(Pose::fallen, SortingLayer::Item);
    unit->Shadow()->SetActive(false);
}

void UnitAnimationController::StandUp() {
    // His fallen flag is already cleared, and StandingPose never returns the fallen pose still
    // stored in _shown, so this always redraws him and puts him back on the unit sorting layer.
    SetAnimationStates();
    unit->Shadow()->SetActive(true);
}

void UnitAnimationController::Death() {
    // A man already on the ground gets death_1 whatever the draw.
    const bool second = Random::Shared().Range(0, 2) == 1 && !unit->Fallen();
    Show(second ? Pose::death_2 : Pose::death_1, SortingLayer::Item);

    // What is left is only pictures.
    for (const PosedLayer &layer : _layers) {
        if (!layer.animation)
            continue;
        // The item is reached through the animation's node, so the animation is destroyed after
        // it.
        if (Item *item = layer.animation->GetNode().Get<Item>())
            item->Destroy();
        layer.animation->Destroy();
    }
    if (underlayerOutline)
        underlayerOutline->GetNode().Destroy();
    unit->Shadow()->Destroy();
    DestroyImmediate();
}

} // namespace lochos

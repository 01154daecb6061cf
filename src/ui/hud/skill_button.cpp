/*
 * Binds one slot of the squad's inventory, a skill or a consumable, to a button. Skills that need
 * no aim are used on a click; aimed ones draw their target in each late frame of the press and are
 * used on its release. Both ways end in Use, which executes the item and starts the cooldown if
 * its stats have one. A consumable's count goes down only when its asset reports the use, and the
 * flag consumableCallbackExpected ties that report to this button.
 */
#include "ui/hud/skill_button.h"

#include "battle/squad/squad.h"
#include "battle/tools.h"
#include "data/text/string_formats.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <array>

namespace lochos {
namespace {

constexpr float COOLDOWN_STEP = 0.1F;

} // namespace

void SkillButton::OnStart() {
    cg = &GetNode().Require<CanvasGroup>();
    lineRenderer = &GetNode().Require<LineRenderer>();
    // Worked out once; DrawCircle only scales and moves these points.
    rHitCirclreSegments = Tools::Math::UnitCircle(rHitCirclreAngle);
    SetCanCast(true);
    Initiate();
}

void SkillButton::Initiate() {
    if (const Squad *squad = Squad::playerSquadInstance) {
        const Inventory &inventory = squad->GetInventory();
        const bool first = skillNum == SkillNum::FIRS;
        if (typeOfSkill == Type::SKILL) {
            _stack = first ? inventory.FirstSkill() : inventory.SecondSkill();
        } else {
            currentConsumable = first ? inventory.FirstConsumable() : inventory.SecondConsumable();
            _stack = currentConsumable;
        }
    }
    const Executable *executable = _stack ? _stack->GetItem() : nullptr;
    // An empty slot, or a level without a player's squad, removes the whole cell and not just this
    // node.
    if (!executable) {
        cell->Destroy();
        return;
    }

    useType = executable->useType;
    GetNode().Require<Image>().SetSprite(executable->mainProperties.icon);
    if (currentConsumable)
        currentConsumable->GetConsumable()->CallbackUsedCount.Add(
            this, &SkillButton::DecrementUsedConsumableCount);
    ShowCount();
}

// A cooldown runs on in game time while the button is switched off, and its face catches up.
void SkillButton::OnEnable() {
    if (canCast)
        return;
    _cooldown.Stop();
    _cooldown = StartRoutine(WaitForCooldown(static_cast<float>(cooledAt - Time::Now())));
}

// The renderer is found in OnStart, so a button switched off before that has no press to end.
void SkillButton::OnDisable() {
    // The release does not reach a button that is switched off.
    if (lineRenderer)
        EndPress();
}

void SkillButton::OnPointerDown(const PointerEventData &event) {
    // While one pointer aims, others are ignored.
    if (drag)
        return;
    drag = true;
    touchId = event.pointerId;
}

// After the camera has moved, so that the aim stays under the pointer.
void SkillButton::OnLateFrame() {
    // Readiness is asked again in every frame, so a press held through a cooldown begins to show
    // its aim when that ends.
    const Touch *pointer = drag ? Input::FindPointer(touchId) : nullptr;
    const std::optional<Vec2> aim = pointer ? AimAt(pointer->position) : std::nullopt;
    if (!aim)
        return;
    if (useType == UseType::DRAG_DIRECTION)
        DrawArrow(Squad::playerSquadInstance->CenterSquad(), *aim);
    else if (const auto *area = _stack->GetStats()->As<ISkillRadiusable>())
        DrawCircle(*aim, area->Radius());
}

void SkillButton::OnPointerUp(const PointerEventData &event) {
    if (!drag || event.pointerId != touchId)
        return;
    // Comes before the checks below, so that the aim is cleared even when nothing is cast.
    EndPress();

    const Touch *pointer = Input::FindPointer(touchId);
    // Worked out afresh from the place of release, and empty if the skill is not ready by then. A
    // touch that the system cancelled casts nothing either.
    const std::optional<Vec2> aim = AimAt(event.position);
    if (!aim || (pointer && pointer->phase == TouchPhase::Canceled))
        return;

    Executable::Args args{.owner = Squad::playerSquadInstance, .castPosition = aim};
    // What is placed on the field is turned the way the squad's positions are.
    if (useType == UseType::DRAG_DROP_PLASE)
        args.castRotation = args.owner->PositionsTransform().Rotation();
    if (currentConsumable)
        args.count = currentConsumable->Count();
    Use(args);
}

void SkillButton::OnPointerClick(const PointerEventData & /*event*/) {
    if (!IsAimed() && IsReady())
        Use({.owner = Squad::playerSquadInstance});
}

bool SkillButton::IsReady() const {
    return canCast && Squad::playerSquadInstance && _stack && _stack->GetItem();
}

std::optional<Vec2> SkillButton::AimAt(Vec2 screenPoint) const {
    if (!IsAimed() || !IsReady())
        return std::nullopt;
    const Vec2 point = Camera::Main()->ScreenToWorldPoint(screenPoint);
    if (useType == UseType::DRAG_DROP_PLASE)
        return point;

    const auto *reach = _stack->GetStats()->As<ISkillDirectionable>();
    if (!reach)
        return std::nullopt;
    const Vec2 center = Squad::playerSquadInstance->CenterSquad();
    // Only the direction of the pointer counts, as the reach is fixed: with the squad at (0, 0),
    // the pointer at (3, 4) and a reach of 10, the aim is (6, 8).
    return center + (point - center).Normalized() * reach->Distance();
}

void SkillButton::DrawCircle(Vec2 center, float radius) {
    lineRenderer->SetPositionCount(static_cast<int>(rHitCirclreSegments.size()));
    for (int i = 0; const Vec2 spoke : rHitCirclreSegments)
        lineRenderer->SetPosition(i++, center + spoke * radius);

    Node &disc = aimCircle->GetNode();
    disc.SetActive(true);
    disc.SetPosition(center);
    // The sprite's width is scaled to the diameter: a radius of 6 and a sprite 4 wide give a scale
    // of 3, and so a width of 12.
    disc.SetLocalScale(Vec2{2, 2} * (radius / aimCircle->GetSprite().Size().x));
}

void SkillButton::DrawArrow(Vec2 from, Vec2 to) {
    lineRenderer->SetPositions(std::array{from, to});

    Node &arrow = aimArrow->GetNode();
    arrow.SetActive(true);
    arrow.SetPosition(from);
    arrow.SetRotation(Bearing(from, to));
    // The sprite's height is its length, so 10 units to cover with a sprite 4 high give a scale of
    // 2.5.
    arrow.SetLocalScale(Vec2{1, 1} * (Distance(from, to) / aimArrow->GetSprite().Size().y));
}

void SkillButton::EndPress() {
    drag = false;
    lineRenderer->SetPositionCount(0);
    for (const SpriteRenderer *picture : {aimCircle.Get(), aimArrow.Get()})
        if (picture)
            picture->GetNode().SetActive(false);
}

void SkillButton::Use(const Executable::Args &args) {
    Executable &executable = *_stack->GetItem();
    const ExecutableStatsPtr stats = _stack->GetStats();
    executable.Init(args);

    // Set before Execute, so that a use reported while it runs is counted. A failed execution
    // takes it back, or the next report of the player's squad would be charged to this button.
    consumableCallbackExpected = currentConsumable != nullptr;
    if (!executable.Execute(stats))
        consumableCallbackExpected = false;
    else if (const auto *rest = stats->As<ISkillCooldownable>()) {
        cooldown = rest->Cooldown();
        cooledAt = Time::Now() + cooldown;
        _cooldown = StartRoutine(WaitForCooldown(cooldown));
    }
}

Routine SkillButton::WaitForCooldown(float time) {
    // The ring shows the part left of the full cooldown, not of this routine's time: resumed with
    // 4 of 10 seconds left, it starts at 0.4 and not at 1.
    const auto show = [this, left = time](const std::string &text) mutable {
        cooldownText->SetText(text);
        cooldownRing->SetFillAmount(InverseLerp(0, cooldown, left));
        left -= COOLDOWN_STEP;
    };
    return Tools::Others::Cooldown(
        time, [this] { SetCanCast(false); }, [this] { SetCanCast(true); }, show,
        std::string(StringFormats::intNumber), COOLDOWN_STEP);
}

void SkillButton::SetCanCast(bool value) {
    canCast = value;
    cg->interactable = value;
    // Clears what the last step of the cooldown left on the face.
    if (value && cooldownText && cooldownRing) {
        cooldownText->SetText("");
        cooldownRing->SetFillAmount(0);
    }
}

void SkillButton::DecrementUsedConsumableCount(int count, Squad *owner) {
    // The asset also reports the throws of the enemy and of the other button.
    if (owner != Squad::playerSquadInstance || !consumableCallbackExpected)
        return;
    // One use takes one report; later ones are ignored until the next use.
    consumableCallbackExpected = false;
    currentConsumable->SetCount(currentConsumable->Count() - count);
    // The last one used takes the cell with it, as an empty slot does at the start.
    if (currentConsumable->Count() <= 0)
        cell->Destroy();
    else
        ShowCount();
}

void SkillButton::ShowCount() {
    // Skills, and consumables with a negative count, show no number; the text's parent is hidden
    // with it.
    const bool counted = currentConsumable && currentConsumable->Count() >= 0;
    countText->GetNode().Parent()->SetActive(counted);
    if (counted)
        countText->SetText(FormatNumber(currentConsumable->Count(), StringFormats::intNumber));
}

} // namespace lochos

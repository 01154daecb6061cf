/*
 * Decides what the squad does on a turn when an enemy is within reach. Fight weighs distance,
 * bearing and numbers to choose a formation, and the rest follows in strict order: change
 * formation, else shoot, else move. Form and ShootAt return true once the turn is spent, which
 * keeps later steps from adding a second gesture. Movement is a paced drag in a phalanx and a
 * plain walk in other formations.
 */
#include "battle/ai/ai_squad_controller.h"
#include "battle/skills/arrows_valley.h"
#include "battle/skills/skill_arrows_valley.h"
#include "battle/squad/squad.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "level/ground/ground.h"
#include "play/players/careful_player.h"
#include "ui/hud/formation_button.h"

namespace lochos::test {
namespace {

using enum FormationStats::Formations;

/// A phalanx turns too slowly to meet an enemy who is farther off its front than this.
constexpr float FRONT_DEGREES = 50;
/// So few are run down in ranks.
constexpr int STRAGGLERS = 2;
/// From the squad's centre to the nearest foe, within which he is in among the men.
constexpr float AMONG_US = 1.5F;

// An enemy who stands in a phalanx does not count as coming, even when his controller is set to
// attack the player.
bool IsComing(const Squad &enemy) {
    return enemy.GetNode().Require<AiSquadController>().AttackPlayer() &&
           enemy.CurrentFormation() != PHALANX;
}

bool IsInTheOpen(const Squad &enemy) {
    return !Physics::Linecast(OwnSquad().CenterSquad(), enemy.CenterSquad(),
                              Ground::Instance()->UnwalkablePathLayers());
}

} // namespace

CarefulPlayer::Formations CarefulPlayer::MarchingFormation() {
    constexpr float DANGER_RADIUS = 14;
    const auto threatens = [](const ArrowsValley *volley) {
        return volley->owner != &OwnSquad() &&
               Distance(volley->endPoint->Position(), OwnSquad().CenterSquad()) < DANGER_RADIUS;
    };
    // A volley is judged by its endPoint, not by where it is now. The squad's own volleys are left
    // out, or its arrow skill could make it raise its shields.
    return std::ranges::any_of(Scene::Get().FindComponents<ArrowsValley>(), threatens)
               ? RISEDSHIELDS
               : RANKS;
}

void CarefulPlayer::Fight(const Squad &enemy) {
    const Squad &squad = OwnSquad();
    const Vec2 nearest = Commander::NearestManOf(enemy);
    const float gap = Distance(squad.CenterSquad(), nearest);
    const float offFront =
        std::abs(DeltaAngle(squad.Rotation(), Bearing(squad.CenterSquad(), enemy.CenterSquad())));
    // The extra 4 keeps the formation from flipping when the gap hovers at the limit: against a
    // coming enemy at 14 no phalanx is formed, but one that stands is kept up to 16.
    const bool inPhalanx = squad.CurrentFormation() == PHALANX;
    // It keeps a phalanx on looser terms than it forms one.
    const float formAt = (IsComing(enemy) ? 12.0F : 8.0F) + (inPhalanx ? 4.0F : 0.0F);
    // Up to 50 degrees off the front to form a phalanx, 75 to keep one. Closer than 2 the bearing
    // no longer matters.
    const bool facing = offFront < FRONT_DEGREES * (inPhalanx ? 1.5F : 1) || gap < 2;
    // A phalanx strikes only ahead: foes who have got in among its men are met in ranks.
    const bool amongUs = gap < AMONG_US && !squad.InFight();
    // Two men or fewer do not make it form a phalanx, but one that is already fighting them is not
    // broken up.
    const bool wantsPhalanx = gap < formAt && facing && !amongUs && IsInTheOpen(enemy) &&
                              (enemy.UnitCount() > STRAGGLERS || (inPhalanx && squad.InFight()));

    // Within formAt the fallback is RANKS, so raised shields are chosen only while the enemy is
    // farther off.
    if (Form(wantsPhalanx ? PHALANX : gap < formAt ? RANKS : MarchingFormation()) || ShootAt(enemy))
        return;
    if (inPhalanx)
        PressWithPhalanx(enemy);
    else
        WalkInto(enemy);
}

bool CarefulPlayer::Form(Formations formation) {
    // With the button not ready the turn is not lost: Fight goes on to shoot or move in the
    // present formation.
    if (OwnSquad().CurrentFormation() == formation || !FormationButton::Instance()->IsReady())
        return false;
    record->formationChanges += commander.Form(formation);
    return true;
}

bool CarefulPlayer::ShootAt(const Squad &enemy) {
    constexpr float SAFE_FROM_OWN_ARROWS = 13;
    constexpr int WORTH_A_VOLLEY = 8;
    const Squad &squad = OwnSquad();
    const Inventory &kit = squad.GetInventory();
    const Vec2 target = enemy.CenterSquad();
    const float distance = Distance(squad.CenterSquad(), target);

    for (const auto &[button, slot] : {std::pair("FirstSkill", kit.FirstSkill().get()),
                                       std::pair("SecondSkill", kit.SecondSkill().get())}) {
        // Arrows need distance, a visible target and an enemy who is not closing in; other skills
        // need at least three men striking. A null skill lands in the second case, since
        // dynamic_cast of null gives null.
        const bool apt =
            dynamic_cast<const SkillArrowsValley *>(slot->GetSkill())
                ? distance > SAFE_FROM_OWN_ARROWS && !IsComing(enemy) && IsOnScreen(target)
                : squad.AttakingUnitsCount() > 2;
        if (apt && Use(button, *slot, target)) {
            ++record->skillsUsed;
            return true;
        }
    }
    // Stands after the skills because it limits pilums alone: skills may still be used in a fight
    // or on a small squad.
    if (squad.InFight() || enemy.UnitCount() < WORTH_A_VOLLEY || !IsInTheOpen(enemy))
        return false;
    for (const auto &[button, slot] :
         {std::pair("FirstConsumable", kit.FirstConsumable().get()),
          std::pair("SecondConsumable", kit.SecondConsumable().get())}) {
        // The slot is checked for contents before its stats are read for the range.
        if (slot->GetConsumable() && slot->Count() > 0 &&
            distance < slot->GetStats()->As<ISkillDirectionable>()->Distance() &&
            Use(button, *slot, target)) {
            ++record->pilumVolleys;
            return true;
        }
    }
    return false;
}

bool CarefulPlayer::Use(const char *button, const AExecutableStack &slot, Vec2 target) {
    const Executable *action = slot.GetItem();
    return action && std::ranges::count(action->cantExecute, OwnSquad().CurrentFormation()) == 0 &&
           commander.Use(button, target);
}

void CarefulPlayer::PressWithPhalanx(const Squad &enemy) {
    constexpr float SECONDS_BETWEEN_PRESSES = 1.5F;
    constexpr float DRAG_LENGTH = 4;
    // Turns that fall inside the interval pass without a new drag, which leaves the men time to
    // carry out the last one.
    if (Now() < _pressedAt + SECONDS_BETWEEN_PRESSES)
        return;
    _pressedAt = Now();

    // The front rank stands a step before the centre, and should have the enemy at its spear tips.
    const Squad &squad = OwnSquad();
    const Vec2 center = squad.CenterSquad();
    const Vec2 nearest = Commander::NearestManOf(enemy);
    // Aims mostly at the body of the enemy squad, 70 percent of the way from its nearest man to
    // its centre, so one man out on a flank does not swing the front round.
    const Vec2 way = (Lerp(nearest, enemy.CenterSquad(), 0.7F) - center).Normalized();
    const float advance = Dot(nearest - center, way) - squad.GetUnitStats().attackDistance;
    // With an attackDistance of 2, a man 4 ahead gives an advance of 2, and one 9 ahead gives 7,
    // cut to 3. A man too close makes the squad step back, by 1 at most.
    const Vec2 place = center + way * Clamp(advance, -1.0F, 3.0F);
    const Camera &camera = *Camera::Main();
    game.ui.DragBetween(camera.WorldToScreenPoint(place),
                        camera.WorldToScreenPoint(place + way * DRAG_LENGTH));
}

} // namespace lochos::test

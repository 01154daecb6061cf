/*
 * Turns damage and deaths into achievement steps, experience and pop-up numbers. After a hit, a
 * death is counted first, then experience, then the number is shown, with the squad that dealt the
 * damage deciding who gets the credit.
 */
#include "battle/unit/unit.h"

#include "battle/squad/achivement_stand_to_the_last.h"
#include "battle/squad/squad.h"
#include "battle/unit/battle_look.h"
#include "data/progress/player_progress.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/number_pattern.h"
#include "level/flow/game_manager.h"
#include "ui/effects/pop_up_text_controller.h"

namespace lochos {

namespace {

bool IsPlayers(const Squad *squad) { return squad && squad->IsPlayerSquad(); }

void Count(std::string_view achievement, int steps = 1) {
    GPSWrapper::Achivement::IncrementProgressWithDelay(achievement, steps);
}

} // namespace

void Unit::CountBlockedDamage(float damage) const {
    // The fraction is cut off, so a block of 7.9 counts 7 steps.
    if (IsPlayers(squad))
        Count(GPSConstants::achievement_unbreakable, static_cast<int>(damage));
}

void Unit::AfterTakingDamage(float damage, const Squad *owner) {
    if (!_alive)
        CountDeath(owner);

    // Only harm done by the player's squad to others in the LEVEL scene earns experience, in whole
    // points: 12.7 adds 12.
    if (IsPlayers(owner) && !IsPlayers(squad) && GameManager::ActiveScene() == SceneIndex::LEVEL)
        GameManager::Instance()->Progress().Score().tempExpirience.Add(std::trunc(damage));
    if (BattleLook().ShowDamage)
        ShowPopUpTakenDamageText(FormatNumber(damage, "0.##"), IsPlayers(owner));
}

void Unit::CountDeath(const Squad *owner) const {
    // A death that no squad caused counts here, and the check below then ends the method, as no
    // owner is never the player's.
    if (!owner && IsPlayers(squad))
        Count(GPSConstants::achievement_inattentive);
    if (!IsPlayers(owner) || !squad)
        return;
    // The other branch takes in neutrals as well as allies.
    if (squad->fraction == UnitFraction::ENEMY) {
        Count(GPSConstants::achievement_thanatos);
        ++*AchivementStandToTheLast::killsCount;
    } else {
        Count(GPSConstants::achievement_friendly_fire);
    }
}

void Unit::ShowPopUpTakenDamageText(const std::string &text, bool byPlayer) const {
    PopUpTextController *texts = PopUpTextController::Instance();
    const GraphixSettings &look = BattleLook();
    if (!texts || !look.ShowDamage)
        return;
    // The fallen layer counts too, so that a man already knocked down still shows as an enemy. His
    // side is tested before byPlayer, which only matters for the others.
    const bool enemy =
        LayerMask{Layers::ENEMY, Layers::FALLEN_ENEMY}.Contains(GetNode().GetLayer());
    const Color color = enemy      ? look.DamageToEnemyColor
                        : byPlayer ? look.FrieldlyDamageColor
                                   : look.DamageToAllyColor;
    texts->AddTextLabel(text, Position(), {.startColor = color, .endColor = color.WithAlpha(0.5F)});
}

} // namespace lochos

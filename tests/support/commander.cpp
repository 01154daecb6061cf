/*
 * Plays a level through pointer input: it looks up squads in the scene, turns their positions into
 * screen points and clicks or drags there. The longer orders share one loop, Persist, which
 * repeats an order at a fixed interval until its goal holds, the time is up or play stops. Play
 * counts as stopped when the player's squad is gone or the game is paused, and most calls here
 * need that squad to exist.
 */
#include "support/commander.h"

#include "battle/squad/squad.h"
#include "battle/unit/unit.h"
#include "data/progress/player_progress.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "level/flow/game_manager.h"
#include "support/level_driver.h"
#include "ui/hud/formation_button.h"
#include "ui/hud/skill_button.h"

namespace lochos::test {
namespace {

constexpr float SECONDS_BETWEEN_ORDERS = 1.5F;
/// An enemy this near is fought, not passed.
constexpr float THREAT_DISTANCE = 12;

bool IsPlaying() { return Squad::playerSquadInstance && !GameManager::Instance()->GamePaused(); }

float DistanceTo(Vec2 point) { return Distance(Squad::playerSquadInstance->CenterSquad(), point); }

} // namespace

// Points the saved record at the squad's own skill slots before filling them, so both share what
// is set afterwards. A slot with an empty name is left as it is.
void Loadout::Issue() const {
    const Inventory &inventory = Squad::playerSquadInstance->GetInventory();
    DSPlayerSkills &saved = GameManager::Instance()->Progress().Skills();
    saved.firstSkill = inventory.FirstSkill();
    saved.secondSkill = inventory.SecondSkill();

    const std::array skillSlots{inventory.FirstSkill(), inventory.SecondSkill()};
    const std::array pilumSlots{inventory.FirstConsumable(), inventory.SecondConsumable()};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!skills[i].empty())
            skillSlots[i]->SetSkill(&Item::Load<Skill>(skills[i]));
        if (!pilums[i].empty()) {
            pilumSlots[i]->SetConsumable(&Item::Load<Consumable>(pilums[i]));
            pilumSlots[i]->SetCount(pilumCount);
        }
    }
}

Squad *Commander::NearestEnemy(float within) {
    Squad *nearest = nullptr;
    for (Squad *squad : Scene::Get().FindComponents<Squad>()) {
        if (squad->fraction != UnitFraction::ENEMY || squad->UnitCount() == 0)
            continue;
        // The limit shrinks to each nearer squad found. With a limit of 12 and enemies at 9 and
        // then 5, it becomes 9 and then 5, and the last one is returned.
        if (const float distance = DistanceTo(squad->CenterSquad()); distance < within) {
            within = distance;
            nearest = squad;
        }
    }
    return nearest;
}

// The squad must have at least one soldier, since the minimum of an empty range is undefined.
Vec2 Commander::NearestManOf(const Squad &squad) {
    return std::ranges::min(squad.Units(), {},
                            [](const Ref<Unit> &unit) { return DistanceTo(unit->Position()); })
        ->Position();
}

Vec2 Commander::CellOf(FormationStats::Formations formation) {
    const FormationButton &button = *FormationButton::Instance();
    // The order has to match the values of the enum, which serve as the index. A value beyond the
    // third throws.
    const std::array cells{button.ranksCell, button.phalanxCell, button.shieldsCell};
    return LocalToScreen(*cells.at(static_cast<std::size_t>(formation)));
}

bool Commander::Form(FormationStats::Formations formation) {
    if (!_app.RunUntil([] { return FormationButton::Instance()->IsReady(); }))
        return false;
    _hand.DragBetween(UiDriver::PointOf("FormationButton"), CellOf(formation));
    // Frames pass during the drag and the squad may die in them, so the pointer is tested again.
    return Squad::playerSquadInstance &&
           Squad::playerSquadInstance->CurrentFormation() == formation;
}

bool Commander::Use(const char *button, Vec2 target) {
    const Ref skill(&UiDriver::Find(button).Require<SkillButton>());
    if (!skill->CanCast())
        return false;
    if (skill->IsAimed())
        _hand.DragBetween(UiDriver::PointOf(button), Camera::Main()->WorldToScreenPoint(target));
    else
        _hand.Click(button);
    // The button could cast before the press, so being unable to now is taken as proof that the
    // skill was used.
    return !skill->CanCast();
}

void Commander::OrderTo(Vec2 point) {
    const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(point);
    // A point that lies off the screen or under another element does not hit the play surface, and
    // then the minimap is pressed.
    const Node *hit = Canvas::HitTest(onScreen);
    _hand.ClickAt(hit && hit->Name() == "PlaySurface" ? onScreen : MinimapPointOf(point));
}

bool Commander::Approach(Ref<Squad> enemy, float distance, float seconds) {
    // An enemy that no longer exists counts as reached.
    return Persist([=] { return !enemy || DistanceTo(enemy->CenterSquad()) < distance; },
                   [&] { OrderTo(enemy->CenterSquad()); }, seconds);
}

bool Commander::Defeat(Ref<Squad> enemy, float seconds) {
    // Persist tests this before each order, so the order finds a living enemy with soldiers, as
    // NearestManOf needs.
    return Persist([=] { return !enemy || enemy->UnitCount() == 0; },
                   [&] { OrderTo(NearestManOf(*enemy)); }, seconds);
}

bool Commander::FightToExit(float seconds) {
    const Vec2 exit = ExitPoint();
    const auto order = [&] {
        const Squad *enemy = NearestEnemy(THREAT_DISTANCE);
        // While the screen fades, nothing can be pressed.
        if (UiDriver::CanReach("Minimap"))
            OrderTo(enemy ? NearestManOf(*enemy) : exit);
    };
    // The goal never holds, so this ends when play stops or time runs out. Its result says
    // nothing, and the button to the market decides.
    Persist([] { return false; }, order, seconds);
    return _app.RunUntil([] { return UiDriver::CanReach("ToMarket"); }, 5);
}

bool Commander::Persist(const std::function<bool()> &done, const std::function<void()> &order,
                        float seconds) {
    const auto over = [&] { return !IsPlaying() || done(); };
    // Each order uses up 1.5 seconds of the budget, so 300 seconds allow at most 200 orders.
    for (; seconds > 0 && !over(); seconds -= SECONDS_BETWEEN_ORDERS) {
        order();
        std::ignore = _app.RunUntil(over, SECONDS_BETWEEN_ORDERS);
    }
    // A goal met as play stops does not count, so the squad's death gives false.
    return IsPlaying() && done();
}

} // namespace lochos::test

/*
 * Runs the turn loop that the scripted players share and keeps the record of the level. PlayLevel
 * resets the per-level state, then repeats look, decide and pause until the level ends or patience
 * runs out. Derived players supply the decision in TakeTurn and move the squad through MarchTo,
 * which holds back repeated orders.
 */
#include "play/players/scripted_player.h"

#include "battle/squad/squad.h"
#include "data/progress/player_progress.h"
#include "engine/core/time.h"
#include "level/flow/game_manager.h"
#include "screens/live_records.h"
#include "support/level_driver.h"

namespace lochos::test {
namespace {

/// Between two decisions. The gesture takes its own time.
constexpr float REACTION_SECONDS = 0.6F;
constexpr float PATIENCE_SECONDS = 25 * 60;

bool IsOver() { return !Squad::playerSquadInstance || GameManager::Instance()->GamePaused(); }

} // namespace

float Purse(Currency currency) { return LiveProgress().Score().Balance(currency).Value(); }

void ScriptedPlayer::VisitMarket(MarketRecord &visit) {
    visit.silver = Purse(Currency::SILVER);
    visit.gold = Purse(Currency::GOLD);
    visit.experience = Purse(Currency::EXPIRIENCE);
}

void ScriptedPlayer::PlayLevel(LevelRecord &levelRecord) {
    record = &levelRecord;
    // What was seen or given up in the last level means nothing in this one.
    scout = {};
    _start = Time::Now();
    _orderedTo = {};
    int men = record->menAtStart = OwnSquad().UnitCount();
    const Object listener;
    OwnSquad().OnUitCountChanged.Add(&listener, [&](int count) {
        // Compared with the last count: from 10 to 9 is a man lost, from 9 to 10 one recruited.
        ++(count < men ? record->menLost : record->menRecruited);
        men = count;
    });

    BeginLevel();
    while (!IsOver() && Now() < PATIENCE_SECONDS) {
        const bool fighting = OwnSquad().InFight();
        try {
            scout.Look();
            TakeTurn();
        } catch (const std::runtime_error &) {
            // The level may end, and its controls go, in the middle of a gesture.
            if (!game.RunUntil(IsOver, 2))
                throw;
        }
        game.Seconds(REACTION_SECONDS);
        // Adds the whole time since the previous turn ended, so record->seconds must be updated
        // after this line. From 10 to 12.5 adds 2.5.
        record->secondsFighting += fighting ? Now() - record->seconds : 0;
        record->seconds = Now();
    }
    // The fallen squad is tested first, because IsOver is true for that as well as for the pause
    // that counts as a win.
    record->outcome = !Squad::playerSquadInstance ? Outcome::Died
                      : IsOver()                  ? Outcome::Won
                                                  : Outcome::Stuck;
}

float ScriptedPlayer::Now() const { return static_cast<float>(Time::Now() - _start); }

void ScriptedPlayer::MarchTo(Vec2 point) {
    constexpr float SAME_PLACE = 2;
    // A squad on its way is left alone for 10 seconds; one that stands or fights is sent again
    // after 1.5.
    const float repeatAfter = OwnSquad().Path() && !OwnSquad().InFight() ? 10 : 1.5F;
    if (Distance(point, _orderedTo) < SAME_PLACE && Now() < _orderedAt + repeatAfter)
        return;
    _orderedTo = point;
    _orderedAt = Now();
    commander.OrderTo(point);
}

// The target moves with the man, so a new order goes out at once when he has shifted by 2 or more.
void ScriptedPlayer::WalkInto(const Squad &enemy) { MarchTo(Commander::NearestManOf(enemy)); }

void CarelessPlayer::TakeTurn() {
    if (const Squad *enemy = scout.Enemy(ENGAGE_WAY))
        WalkInto(*enemy);
    else
        MarchTo(ExitPoint());
}

} // namespace lochos::test

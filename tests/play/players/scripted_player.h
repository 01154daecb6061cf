#pragma once

#include "data/progress/currency.h"
#include "play/players/campaign_record.h"
#include "play/players/scout.h"
#include "support/commander.h"

namespace lochos::test {

/// What the player has of it.
float Purse(Currency currency);

/// Plays the real game with the pointer alone, at a person's pace: it looks, takes a moment, makes
/// one gesture, and looks again. It reads the game's state to decide, but of a level only what has
/// been on the screen.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(WholeGame &game) : game(game), commander(game) {}
    ScriptedPlayer(const ScriptedPlayer &) = delete;
    ScriptedPlayer &operator=(const ScriptedPlayer &) = delete;
    virtual ~ScriptedPlayer() = default;

    /// Whether it takes the training that a first new game offers. This one declines.
    virtual bool TakesTheTraining() const { return false; }
    /// Does its business in the open market. This one only notes what it brought.
    virtual void VisitMarket(MarketRecord &record);
    /// From the start of a level to the results, the last man's death or the end of its patience.
    void PlayLevel(LevelRecord &record);

protected:
    /// An enemy within so long a walk is attacked.
    static constexpr float ENGAGE_WAY = 40;

    virtual void BeginLevel() {}
    /// One decision.
    virtual void TakeTurn() = 0;

    /// Seconds since the level began.
    float Now() const;
    /// Sends the squad there, unless it was sent there a moment ago.
    void MarchTo(Vec2 point);
    /// Marks the enemy's nearest men and walks into them.
    void WalkInto(const Squad &enemy);

    WholeGame &game;
    Commander commander;
    Scout scout;
    LevelRecord *record = nullptr;

private:
    double _start = 0;
    float _orderedAt = 0;
    Vec2 _orderedTo;
};

/// Walks into every enemy that it sees, in ranks, and buys nothing.
class CarelessPlayer final : public ScriptedPlayer {
public:
    using ScriptedPlayer::ScriptedPlayer;

private:
    void TakeTurn() override;
};

} // namespace lochos::test

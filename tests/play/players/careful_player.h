#pragma once

#include "battle/stats/formation_stats.h"
#include "play/players/scripted_player.h"

namespace lochos {
class AExecutableStack;
class EquipmentStack;
} // namespace lochos

namespace lochos::test {

/// Softens an enemy with pilums and arrows, meets him in a phalanx that faces him and raises its
/// shields under arrows. Between fights it loots, breaks crates and takes in recruits; in the
/// market it sells, heals, buys, studies and trains. It never takes the free gold.
class CarefulPlayer final : public ScriptedPlayer {
public:
    using ScriptedPlayer::ScriptedPlayer;

    /// All three lessons, as the cards say.
    bool TakesTheTraining() const override { return true; }
    void VisitMarket(MarketRecord &visit) override;

private:
    using Formations = FormationStats::Formations;

    // careful_player.cpp
    void BeginLevel() override;
    void TakeTurn() override;
    /// Walks to a recruit or a container, and gives up one that it does not get in good time.
    void RunErrand(Component &goal);
    void Loot();
    /// Makes the best single move in the open bag. False if there is none.
    bool PickUpBest();

    // careful_fighting.cpp. Those that return a flag say whether they made a gesture.
    void Fight(const Squad &enemy);
    bool Form(Formations formation);
    bool ShootAt(const Squad &enemy);
    bool Use(const char *button, const AExecutableStack &slot, Vec2 target);
    void PressWithPhalanx(const Squad &enemy);
    /// Ranks, or raised shields while the enemy's arrows are in the air.
    static Formations MarchingFormation();

    Ref<Component> _errand;
    float _errandDeadline = 0;
    /// Something may have been dropped since the bag was last open.
    bool _mayLoot = false;
    float _pressedAt = 0;
};

} // namespace lochos::test

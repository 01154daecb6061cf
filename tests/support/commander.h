#pragma once

#include "battle/stats/formation_stats.h"
#include "support/whole_game.h"

#include <array>
#include <string_view>

namespace lochos {
class Squad;
}

namespace lochos::test {

/// What the four action buttons hold, by the names of Item::Load. An empty name is an empty slot.
struct Loadout {
    std::array<std::string_view, 2> skills = {};
    std::array<std::string_view, 2> pilums = {};
    int pilumCount = 90;

    /// Gives them to the player's squad, as the market would. Call it before the level loads.
    void Issue() const;
};

/// Plays a level with the pointer alone, as a plain player would.
class Commander {
public:
    explicit Commander(TestApp &app, UiDriver::Device device = UiDriver::Device::Mouse)
        : _app(app), _hand(app, device) {}

    /// The enemy squad nearest to the player's, or null.
    static Squad *NearestEnemy(float within = 1e6F);
    /// Where to press on it: stragglers may leave nobody near a squad's centre.
    static Vec2 NearestManOf(const Squad &squad);
    /// The screen point of a formation's cell, whether or not the button is open.
    static Vec2 CellOf(FormationStats::Formations formation);

    /// Waits for the formation button, and swipes. False if the squad does not take the formation.
    bool Form(FormationStats::Formations formation);
    /// Clicks an action button, or drags from it to a point of the world, as its use asks. False
    /// if no cooldown starts.
    bool Use(const char *button, Vec2 target);
    /// Presses the point on the field if it is in view, and otherwise on the minimap.
    void OrderTo(Vec2 point);

    // Each gives up when the squad is dead, the level is over or so many seconds have passed.

    /// Marches until the enemy is that near.
    bool Approach(Ref<Squad> enemy, float distance, float seconds = 300);
    /// Presses on the enemy again and again until none of it is left.
    bool Defeat(Ref<Squad> enemy, float seconds = 180);
    /// Marches to the exit and fights whoever comes near, until the results are shown.
    bool FightToExit(float seconds = 900);

private:
    /// Calls `order` every so many seconds until `done` holds.
    bool Persist(const std::function<bool()> &done, const std::function<void()> &order,
                 float seconds);

    TestApp &_app;
    UiDriver _hand;
};

} // namespace lochos::test

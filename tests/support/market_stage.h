#pragma once

#include "battle/items/equipment_stack.h"
#include "support/game_stage.h"
#include "support/ui_driver.h"

namespace lochos::test {

/// A running game with a fresh player's squad, from which the real market or a bare field opens.
class MarketStage : public GameStage {
public:
    explicit MarketStage(DisplayMode display = DisplayMode::Headless);

    UiDriver ui{*this};

    /// The market is stocked from what is unlocked by now.
    void OpenMarket();
    /// Adds the bag of a level to the empty stage, and opens it.
    void OpenBag();

    /// Drags to another place, and clears away the toast. Returns its text, if there was one.
    std::string Move(const UiDriver::Target &from, const UiDriver::Target &to);
    /// The same for a click.
    std::string Press(const UiDriver::Target &target);
};

/// Some pieces, by their name in the tuning.
EquipmentStack Pieces(std::string_view name, int count,
                      EquipmentStats::Durability wear = EquipmentStats::Durability::NEW);
/// The piece of that item in a named grid of cells. Throws when there is none.
Node &PieceOf(const char *grid, std::string_view name);

} // namespace lochos::test

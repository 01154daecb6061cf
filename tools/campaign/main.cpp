// Has a scripted player play one seeded campaign without a window, and prints its record as JSON.
// tools/balance runs it over many seeds.

#include "play/players/campaign.h"
#include "play/players/careful_player.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace lochos::test {

// The JSON library finds this overload by the type of its argument. Without it an enum would be
// written as a number.
void to_json(nlohmann::json &json, Outcome outcome) { json = NameOf(outcome); }

// The macro uses the field names as the JSON keys, so renaming a field also changes the output.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MarketRecord, silver, gold, experience, healing, gearOnOffer,
                                   pilumsOnOffer, trainingOnOffer, bought)

void to_json(nlohmann::json &json, const LevelRecord &level) {
    // The market and the outcome are converted by the two definitions above.
    json = {{"market", level.market},
            {"outcome", level.outcome},
            {"seconds", level.seconds},
            {"secondsFighting", level.secondsFighting},
            {"menAtStart", level.menAtStart},
            {"menLost", level.menLost},
            {"menRecruited", level.menRecruited},
            {"formationChanges", level.formationChanges},
            {"skillsUsed", level.skillsUsed},
            {"pilumVolleys", level.pilumVolleys},
            {"stacksLooted", level.stacksLooted}};
}

} // namespace lochos::test

int main(int argc, char **argv) {
    using namespace lochos;
    using namespace lochos::test;

    std::string kind;
    std::uint64_t seed = 1;
    int levels = 8;
    CLI::App options("Plays one campaign of Lochos with a scripted player.");
    // Only these two words are let through, so anything that is not careful below must be
    // careless.
    options.add_option("player", kind)->required()->check(CLI::IsMember({"careful", "careless"}));
    options.add_option("--seed", seed)->capture_default_str();
    options.add_option("--levels", levels)->capture_default_str()->check(CLI::PositiveNumber);
    CLI11_PARSE(options, argc, argv);

    // The game is created outside the inner block, so its collected errors can still be taken
    // after the campaign has thrown.
    WholeGame game({}, DisplayMode::Headless, seed);
    std::vector<std::string> errors;
    try {
        CarefulPlayer careful(game);
        CarelessPlayer careless(game);
        // Both players are built, but only the chosen one plays. The cast gives the two arms one
        // type, so the reference binds to the player itself.
        ScriptedPlayer &player =
            kind == "careful" ? careful : static_cast<ScriptedPlayer &>(careless);
        // Nothing is printed here if the campaign throws, because the record is complete only when
        // PlayCampaign returns.
        std::cout << nlohmann::json(PlayCampaign(game, player, levels)) << '\n';
    } catch (const std::exception &error) {
        errors.emplace_back(error.what());
    }
    // The game's own errors follow a caught exception. Either kind makes the exit code a failure,
    // even when the record has been printed.
    std::ranges::move(game.TakeErrors(), std::back_inserter(errors));
    for (const std::string &error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

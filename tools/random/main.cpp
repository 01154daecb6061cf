// Plays the game at random for a while without a window, and prints what it came across as JSON.
// tools/random-play runs it over many seeds.

#include "play/random/random_play.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

int main(int argc, char **argv) {
    using namespace lochos::test;

    // The options write straight into this struct, so its initial values are the defaults that the
    // help text shows.
    RandomPlayOptions play;
    double minutes = 1;
    CLI::App options("Presses, drags, goes back and resizes at random across Lochos.");
    options.add_option("--seed", play.seed)->capture_default_str();
    options.add_option("--minutes", minutes, "of play")->capture_default_str();
    options.add_option("--most-faults", play.mostFaults, "different ones, after which to stop")
        ->capture_default_str();
    options.add_option("--avoid", play.avoided, "controls not to press, by name");
    options.add_option("--leave", play.left, "scenes to leave at once, by name");
    bool window = false;
    options.add_flag("--window", window, "draw every frame in a window");
    CLI11_PARSE(options, argc, argv);
    // Minutes may be fractional: 1.5 becomes 90 seconds. The conversion has to wait until the
    // arguments are parsed.
    play.seconds = minutes * 60;
    play.display = window ? lochos::DisplayMode::Window : lochos::DisplayMode::Headless;

    const RandomPlayRecord record = PlayAtRandom(play);
    // The seconds come from the record and not from the request. Lists of pairs that start with a
    // string become JSON objects.
    const nlohmann::json json = {
        {"seed", play.seed},           {"seconds", record.seconds},     {"actions", record.actions},
        {"restarts", record.restarts}, {"secondsIn", record.secondsIn}, {"entries", record.entries},
        {"pressed", record.pressed},   {"faults", record.faultCounts}};
    std::cout << json << '\n';
    // The fault texts go to the error stream, so standard output holds nothing but the JSON from
    // here. It is printed with or without faults, and a single fault makes the exit code a
    // failure.
    for (const std::string &fault : record.faults)
        std::cerr << fault << '\n';
    return record.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

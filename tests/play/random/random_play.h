#pragma once

#include "engine/render/window.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lochos::test {

/// What a run of random play came across.
struct RandomPlayRecord {
    /// Time as the player would have spent it, pauses and menus included.
    double seconds = 0;
    int actions = 0;
    /// Starts of the game after the first: after it quit, or when it was closed or cut off.
    int restarts = 0;
    /// Seconds spent in each scene, and how often it was entered.
    std::map<std::string, double> secondsIn;
    std::map<std::string, int> entries;
    /// How often each control was pressed, by its name.
    std::map<std::string, int> pressed;
    /// Error lines, and screens that stayed without anything to press, each with the actions that
    /// led to it the first time, and how often each came about.
    std::vector<std::string> faults;
    std::map<std::string, int> faultCounts;
};

struct RandomPlayOptions {
    std::uint64_t seed = 1;
    double seconds = 60;
    /// Stops when so many different faults have come about.
    int mostFaults = 5;
    /// Names of controls that are never pressed on purpose, to look past a known fault.
    std::vector<std::string> avoided;
    /// A window draws every frame, and so is much slower.
    DisplayMode display = DisplayMode::Headless;
    /// Scenes, by name, that are left at once for the main menu; what goes wrong in them
    /// is not counted. The placeholders of scenes yet to be made are always left.
    std::vector<std::string> left;
};

/// Presses, drags, scrolls, types, goes back, resizes and minimises the window, and stalls, at
/// random across the whole game, seeded, for so many seconds of play, faster than real time.
/// Closes or cuts off the game now and then and starts it again on the same saves, and takes
/// short cuts to the lessons and levels that a player reaches only by winning.
RandomPlayRecord PlayAtRandom(const RandomPlayOptions &options);

} // namespace lochos::test

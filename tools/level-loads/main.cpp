// Loads one level after another in one run of the game, through those of the campaign and
// round again. Prints as JSON lines the memory that the process holds in each level, and what its
// heap holds once the level is left again.
// tests/program_test.py (LevelLoads) runs it on a virtual display, and judges the figures.

#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"
#include "support/whole_game.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <string>

namespace {

/// The resident set of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("the system does not tell the memory of the process");
}

/// What the heap holds in use, in megabytes.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

} // namespace

int main(int argc, char **argv) {
    using namespace lochos;
    using namespace lochos::test;

    int loads = 50;
    float seconds = 4;
    bool headless = false;
    CLI::App options("Loads the levels of Lochos one after another and tells the memory held.");
    options.add_option("--loads", loads)->capture_default_str()->check(CLI::PositiveNumber);
    options.add_option("--seconds", seconds, "played in each level")->capture_default_str();
    options.add_flag("--headless", headless, "without a window, and so without drawing");
    CLI11_PARSE(options, argc, argv);

    std::vector<std::string> errors;
    {
        WholeGame game({}, headless ? DisplayMode::Headless : DisplayMode::Window);
        try {
            game.BootToMainMenu();
            game.NewGameToMarket();
            std::cout << fmt::format(R"({{"load": 0, "megabytes": {:.1f}, "heap": {:.1f}}})",
                                     ResidentMegabytes(), HeapMegabytes())
                      << '\n'
                      << std::flush;
            for (int load = 1; load <= loads; ++load) {
                const auto start = std::chrono::steady_clock::now();
                // The button goes to the level after the current one.
                LevelInfo &level = GameManager::Instance()->CurrentLevel();
                level.Reset();
                for (int i = 0; i < (load - 1) % level.maxWholeLevel; ++i)
                    level.NextLevel();
                game.ui.ClickWhenReady("ToBattle");
                game.WaitForScene(SceneIndex::LEVEL);
                game.Seconds(seconds);
                const int played = GameManager::Instance()->CurrentLevel().wholeLevel;
                const double held = ResidentMegabytes();
                GameManager::Instance()->LoadMarket();
                game.WaitForScene(SceneIndex::MARKET);
                const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
                std::cout << fmt::format(R"({{"load": {}, "level": {}, "megabytes": {:.1f}, )"
                                         R"("heap": {:.1f}, "seconds": {:.1f}}})",
                                         load, played, held, HeapMegabytes(), took.count())
                          << '\n'
                          << std::flush;
            }
        } catch (const std::exception &error) {
            errors.emplace_back(error.what());
        }
        std::ranges::move(game.TakeErrors(), std::back_inserter(errors));
    }
    for (const std::string &error : errors)
        std::cerr << error << '\n';
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Turns the command line into a configuration, runs the game with it and reports the outcome as an
 * exit code. Play handles a FolderInUse itself, because that one also needs a message box. Other
 * standard exceptions pass on to main, which prints them and returns a failure.
 */
#include "content/game.h"
#include "engine/core/log.h"
#include "engine/render/window.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <random>

namespace {

// XDG_DATA_HOME counts only as an absolute path: with /data the result is /data/lochos. Unset,
// empty or relative, it gives way to the folder under HOME, and without HOME to one under the
// working directory.
std::filesystem::path DefaultUserDir() {
    if (const char *dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "lochos";
    const char *home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/lochos";
}

int Play(int argc, char **argv) {
    using namespace lochos;
    // Filled before the options are declared, since the help shows the value it holds then as the
    // default.
    std::filesystem::path userDir = DefaultUserDir();
    ServicesOptions services;
    bool fullscreen = false;
    bool verbose = false;

    CLI::App options("Lochos: lead one squad of ancient infantry through the maze.", "lochos");
    options.set_version_flag("--version", "Lochos " LOCHOS_VERSION);
    options.add_option("--user-dir", userDir, "Where progress and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    options
        .add_option("--services-dir", services.profileDir,
                    "Where the profile, its saved games and its achievements are kept: a synced "
                    "folder, say (default: services in the user folder)")
        ->type_name("DIR");
    options.add_flag("--offline", services.offline, "Play without signing in to the profile");
    options.add_flag("--fullscreen", fullscreen, "Fill the screen");
    options.add_flag("--verbose", verbose, "Print every log line, not only errors");
    // The macro returns from Play on --help, --version or a bad option, so nothing below runs in
    // those cases.
    CLI11_PARSE(options, argc, argv);

    Log::SetEcho(verbose ? Log::Echo::Everything : Log::Echo::Errors);
    AppConfig config = GameConfig(services);
    config.userDir = userDir;
    config.fullscreen = fullscreen;
    config.dataDir = FindDataDir();
    config.display = AppConfig::Display::Window;
    config.seed = std::random_device()();
    // Copied because config is moved into App, while the message below still needs the folder.
    const std::filesystem::path dataDir = config.dataDir;
    try {
        App(std::move(config)).Run();
    } catch (const FolderInUse &refusal) {
        fmt::print(stderr, "lochos: {}\n", refusal.what());
        // A start from the desktop's menu has no terminal to read it in.
        ShowMessageBox("Lochos", FolderInUseMessage(userDir, dataDir, refusal));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv) {
    try {
        return Play(argc, argv);
    } catch (const std::exception &error) {
        fmt::print(stderr, "lochos: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

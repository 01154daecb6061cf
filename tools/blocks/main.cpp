/*
 * A command line tool that writes the records of the map blocks, or draws one block or one level.
 * Run parses the arguments into one AppConfig and one ViewOptions, fits the config to the chosen
 * subcommand, and creates a single App for the work to run in. Writing and drawing a block use an
 * authoring stage without scenes, while drawing a level boots the game with a reduced first scene.
 * Exceptions end in main, which prints them and returns a failing exit code.
 */
#include "authoring_view.h"
#include "content/blocks/block_file.h"
#include "content/blocks/block_records.h"
#include "content/blocks/tile_sets.h"
#include "content/common/common_scene.h"
#include "content/game.h"
#include "engine/storage/files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using namespace lochos;
namespace fs = std::filesystem;

/// A user folder for one run, so that drawing a scene never touches a player's saves.
struct ScratchFolder {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path path = fs::temp_directory_path() / fmt::format("lochos-blocks-{}", getpid());

    ~ScratchFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

AppConfig WithoutScenes(AppConfig config) {
    // This replaces the whole set-up, so the resources have to be registered here.
    config.setUp = [] {
        RegisterResources();
        return std::vector<SceneDefinition>();
    };
    return config;
}

/// The first scene only starts the game's services, and asks no questions.
AppConfig WithoutStartScreen(AppConfig config) {
    // The old set-up is copied into the lambda before it is replaced, so the call inside reaches
    // the old one and not itself. There must be at least one scene.
    config.setUp = [setUp = config.setUp] {
        std::vector<SceneDefinition> scenes = setUp();
        scenes.front().build = [](Node &root) { AddCommonScene(root); };
        return scenes;
    };
    return config;
}

void DrawBlock(const fs::path &file, const ViewOptions &view) {
    // The parent folder's name decides the ground, and anything but the swamp group counts as
    // grassland. The path is made absolute because a bare file name has no parent folder.
    const bool swamp = fs::absolute(file).parent_path().filename() == GroupOf(GroundType::SWAMP);
    BlockLayout layout = ParseBlockFile(ReadFile(file).value(), file.string(),
                                        swamp ? GroundType::SWAMP : GroundType::GRASSLAND);
    SetUpAuthoringStage();
    DrawBlockView(layout, view);
}

int Run(int argc, char **argv) {
    CLI::App options("Writes the records of the map blocks, and draws blocks and levels.",
                     "lochos-blocks");
    // Exactly one subcommand is accepted, so the last branch below can only mean scene.
    options.require_subcommand(1);
    CLI::App *write =
        options.add_subcommand("write", "Check every block file and write the records");

    fs::path blockFile;
    CLI::App *draw = options.add_subcommand("draw", "Draw a block file");
    draw->add_option("FILE", blockFile)->required()->check(CLI::ExistingFile);

    int sceneIndex = 0;
    AppConfig config = GameConfig({.offline = true});
    CLI::App *scene =
        options.add_subcommand("scene", "Draw a level: 3 is a new maze, 5 to 8 are built by hand");
    scene->add_option("INDEX", sceneIndex)->required();
    scene->add_option("--seed", config.seed);

    ViewOptions view;
    // Both drawing commands fill the same variables, which works because only one of them can be
    // given.
    for (CLI::App *command : {draw, scene}) {
        command->add_option("PNG", view.file)->required();
        command->add_option("--size", config.windowSize.x, "Pixels along a side")
            ->check(CLI::Range(64, 8192))
            ->capture_default_str();
        command->add_flag("--plain", view.plain, "Leave out the markers");
    }
    CLI11_PARSE(options, argc, argv);

    // Declared before the App, so the folder is removed only after the App has been destroyed.
    const ScratchFolder scratch;
    config.userDir = scratch.path;
    config.dataDir = FindDataDir();
    // The size option sets only the width; copying it makes the picture square, as the camera's
    // fit expects.
    config.windowSize.y = config.windowSize.x;
    config.display = *write ? AppConfig::Display::Headless : AppConfig::Display::Offscreen;
    App app(*scene ? WithoutStartScreen(config) : WithoutScenes(config));
    if (*write) {
        SetUpAuthoringStage();
        fmt::print("{} records\n", WriteBlockRecords(LOCHOS_ASSETS_DIR));
    } else if (*draw) {
        DrawBlock(blockFile, view);
    } else {
        DrawSceneView(sceneIndex, view);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception &error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

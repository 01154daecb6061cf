#include "content/game.h"

#include "content/battle/battle_content.h"
#include "content/battle/testing_level.h"
#include "content/blocks/map_blocks.h"
#include "content/common/common_scene.h"
#include "content/enemies/enemies_content.h"
#include "content/items/items.h"
#include "content/level/level_scene.h"
#include "content/market/market_scene.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/service_screens.h"
#include "content/skills/skills_content.h"
#include "content/tutorial/training_levels.h"
#include "data/text/localization.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lochos {

void RegisterResources() {
    RegisterItems();
    RegisterBattle();
    RegisterCommonResources();
    RegisterSkills();
    RegisterEnemies();
    RegisterMapBlocks();
    RegisterServiceScreens();
}

std::vector<SceneDefinition> GameScenes() {
    return {
        StartScene(),        MainMenuScene(),     MarketScene(),        GeneratedLevelScene(),

        LoadingScene(),      TrainingYardScene(), TrainingFieldScene(), TrainingLandScene(),

        TestingLevelScene(),
    };
}

std::string FolderInUseMessage(const std::filesystem::path &userDir,
                               const std::filesystem::path &dataDir, const FolderInUse &refusal) {
    LanguageCode language = Localization::ENGLISH;
    try {
        // Only read: the folder is another copy's.
        const auto settings = nlohmann::json::parse(ReadFile(userDir / "prefs/Settings").value());
        language = settings.at("commonSettings").at("language").get<LanguageCode>();
    } catch (const std::exception &) { // NOLINT(*-empty-catch)
    }
    const bool another = refusal.why == FolderInUse::Why::AnotherCopy;
    const std::string said = Localization::TextBeforeStart(
        dataDir, language, another ? "another_copy_running" : "folder_not_locked");
    if (said.empty())
        return refusal.what();
    return another ? fmt::format("{}\n{}", said, refusal.folder.string())
                   : fmt::format("{}\n{}\n({})", said, refusal.lock.string(), refusal.cause);
}

AppConfig GameConfig(const ServicesOptions &services) {
    AppConfig config;
    config.title = "Lochos";
    config.icon = "branding/icon";
    config.setUp = [services] {
        Services::Start(services);
        RegisterResources();
        return GameScenes();
    };
    return config;
}

} // namespace lochos

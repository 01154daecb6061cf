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

#include "content/game.h"

#include "content/blocks/map_blocks.h"
#include "content/common/common_scene.h"
#include "content/demo_scene.h"

namespace lochos {

void RegisterResources() {
    RegisterCommonResources();
    RegisterMapBlocks();
}

std::vector<SceneDefinition> GameScenes() { return {{"Demo", BuildDemoScene}}; }

AppConfig GameConfig() {
    AppConfig config;
    config.title = "Lochos";
    config.icon = "branding/icon";
    config.setUp = [] {
        RegisterResources();
        return GameScenes();
    };
    return config;
}

} // namespace lochos

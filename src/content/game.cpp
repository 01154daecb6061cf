#include "content/game.h"

namespace lochos {

void RegisterResources() {}

std::vector<SceneDefinition> GameScenes() { return {}; }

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

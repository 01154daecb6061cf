#pragma once

#include "engine/app.h"
#include "services/services.h"

#include <vector>

namespace lochos {

/// Registers every template and data asset of the game with the running App.
void RegisterResources();

/// The game's scenes, in the order of GameManager::SceneIndex.
std::vector<SceneDefinition> GameScenes();

/// What makes an App this game. The caller adds the folders and the kind of display.
AppConfig GameConfig(const ServicesOptions &services = {});

} // namespace lochos

#pragma once

#include "engine/app.h"
#include "engine/storage/files.h"
#include "services/services.h"

#include <filesystem>
#include <string>
#include <vector>

namespace lochos {

/// Registers every template and data asset of the game with the running App.
void RegisterResources();

/// The game's scenes, in the order of GameManager::SceneIndex.
std::vector<SceneDefinition> GameScenes();

/// What the player is told, in a box of the desktop's, when the game cannot have its folder: in the
/// language of the player's settings, as the game has not started.
std::string FolderInUseMessage(const std::filesystem::path &userDir,
                               const std::filesystem::path &dataDir, const FolderInUse &refusal);

/// What makes an App this game. The caller adds the folders and the kind of display.
AppConfig GameConfig(const ServicesOptions &services = {});

} // namespace lochos

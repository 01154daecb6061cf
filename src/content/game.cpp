/*
 * Ties the game's content to the engine's App. GameConfig packs the start-up into one callback
 * that starts the services, registers all resources and then returns the scenes, in that order.
 * FolderInUseMessage stands apart from this path: it has to work when the game cannot start, so it
 * reads the settings and texts straight from their folders and falls back to the refusal's own
 * words.
 */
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

#include <cerrno>

namespace lochos {

// The order matters: RegisterEnemies loads the enemy squad's template and refers to items while it
// builds its tables, so items and battle must come before it.
void RegisterResources() {
    RegisterItems();
    RegisterBattle();
    RegisterCommonResources();
    RegisterSkills();
    RegisterEnemies();
    RegisterMapBlocks();
    RegisterServiceScreens();
}

// A scene's place in this list is its index, so one inserted in the middle shifts all that follow.
std::vector<SceneDefinition> GameScenes() {
    return {
        StartScene(),        MainMenuScene(),     MarketScene(),        GeneratedLevelScene(),

        LoadingScene(),      TrainingYardScene(), TrainingFieldScene(), TrainingLandScene(),

        TestingLevelScene(),
    };
}

namespace {

/// The key of the player's words for a cause of a lock that cannot be made; empty for none.
std::string_view LockCauseKey(int error) {
    // Several errors share a key where the player would be told the same: a used-up quota or a
    // file over the size limit reads as a full disk. Errors not listed have no key, and the caller
    // then looks to the refusal's own cause.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "save_cause_disk_full";
    case EIO:
        return "cause_disk_fault";
    case ETIMEDOUT:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
        return "cause_network";
    case ENOMEM:
        return "cause_no_memory";
    case EMFILE:
    case ENFILE:
        return "cause_too_many_files";
    case ENAMETOOLONG:
        return "cause_path_too_long";
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS:
        return "lock_cause_no_locks";
    default:
        return {};
    }
}

} // namespace

std::string FolderInUseMessage(const std::filesystem::path &userDir,
                               const std::filesystem::path &dataDir, const FolderInUse &refusal) {
    // English stays in force if anything below throws: a file that cannot be read, broken JSON or
    // a missing key. The assignment comes last in the block, so a failure never leaves a half-read
    // language.
    LanguageCode language = Localization::ENGLISH;
    try {
        // Only read: the folder is another copy's.
        const auto settings = nlohmann::json::parse(ReadFile(userDir / "prefs/Settings").value());
        language = settings.at("commonSettings").at("language").get<LanguageCode>();
    } catch (const std::exception &) { // NOLINT(*-empty-catch)
    }
    const auto text = [&](std::string_view key) {
        return Localization::TextBeforeStart(dataDir, language, key);
    };
    switch (refusal.why) {
    case FolderInUse::Why::AnotherCopy: {
        const std::string said = text("another_copy_running");
        return said.empty() ? refusal.what() : fmt::format("{}\n{}", said, refusal.folder.string());
    }
    case FolderInUse::Why::AnotherHost: {
        const std::string said = text("lock_held_elsewhere"),
                          remove = text("lock_remove_if_none_there");
        // The message needs both texts. If either is missing, the refusal's own words replace it
        // whole, so the player never sees a host or a path without its explanation.
        return said.empty() || remove.empty() ? refusal.what()
                                              : fmt::format("{}\n{}\n{}\n{}", said, refusal.host,
                                                            remove, refusal.lock.string());
    }
    // Leaves the switch for the code below, which tells apart whether removing the lock file would
    // help.
    case FolderInUse::Why::NoLock:
        break;
    }
    if (refusal.RemovingHelps()) {
        const std::string said = text("folder_not_locked");
        return said.empty()
                   ? refusal.what()
                   : fmt::format("{}\n{}\n({})", said, refusal.lock.string(), refusal.cause);
    }
    // Removing the lock would not help: the player is told why it cannot be made.
    const std::string said = text("folder_cannot_be_locked");
    // If no translated cause is found, the refusal's own cause goes in the brackets.
    std::string cause = text(LockCauseKey(refusal.error));
    if (cause.empty())
        cause = refusal.cause;
    return said.empty() ? refusal.what()
                        : fmt::format("{}\n{}\n({})", said, refusal.lock.string(), cause);
}

AppConfig GameConfig(const ServicesOptions &services) {
    AppConfig config;
    config.title = "Lochos";
    config.icon = "branding/icon";
    // The services options are captured by copy because the callback runs after this function has
    // returned, when the caller's object, or the default argument, may be gone.
    config.setUp = [services] {
        Services::Start(services);
        RegisterResources();
        return GameScenes();
    };
    return config;
}

} // namespace lochos

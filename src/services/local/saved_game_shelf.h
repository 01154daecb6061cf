#pragma once

#include "engine/storage/text_store.h"
#include "services/game_services.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lochos {

/// Saved games in a folder, one file each: a line of JSON that describes it, then its bytes.
///
/// When the folder is synced between machines, diverging versions turn up as copies under longer
/// names. The one played longest wins, and the others move to the subfolder `superseded`.
/// Every operation throws when the disk lets it down.
class SavedGameShelf {
public:
    struct Version {
        SavedGame game;
        std::string bytes;
    };

    /// A saved game that was found damaged, and set aside in `folder`.
    struct Damage {
        std::string name;
        /// Whether the save before it took its place.
        bool restored = false;
        std::filesystem::path folder;
    };

    /// Each damage found is added to `damaged`, when given, for the player to be told.
    explicit SavedGameShelf(const std::filesystem::path &folder,
                            std::vector<Damage> *damaged = nullptr);

    /// The winning version; an empty one for a new name.
    Version Fetch(const std::string &name);
    /// Stores the version unless one played longer is there. Returns what is stored afterwards.
    SavedGame Put(const Version &version);
    /// Newest first.
    std::vector<SavedGame> List() const;
    void Delete(const std::string &name);

private:
    std::optional<Version> ReadOwnFile(const std::string &name);
    void Write(const Version &version);
    void Supersede(const Version &version) const;
    /// Every file that holds a saved game, backups apart.
    std::vector<std::pair<std::filesystem::path, Version>> Scan() const;

    std::filesystem::path _folder;
    TextStore _store;
    std::vector<Damage> *_damaged;
};

} // namespace lochos

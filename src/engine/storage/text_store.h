#pragma once

#include "engine/core/app_static.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lochos {

/// Texts by key in a folder: the file `<key>` holds exactly the text, and `<key>.bak` the one
/// before it. No failure leaves a torn text. A key is a plain file name; any other throws.
class TextStore {
public:
    explicit TextStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Nothing when no text is stored. Throws when there is one that cannot be read.
    std::optional<std::string> Read(std::string_view key) const;
    /// The text that the last write replaced.
    std::optional<std::string> ReadBackup(std::string_view key) const;
    /// On failure the stored text stays as it was. A folder in the text's place is set aside.
    [[nodiscard]] std::error_code Write(std::string_view key, std::string_view text);
    /// Renames a stored text (or whatever else lies in its place) that is of no use to
    /// `<key>.unreadable.<n>`, where nothing overwrites it, and so that the next write does not
    /// make it the backup.
    [[nodiscard]] std::error_code SetAside(std::string_view key);

    std::filesystem::path PathOf(std::string_view key) const;

private:
    std::filesystem::path BackupOf(std::string_view key) const { return PathOf(key) += ".bak"; }

    std::filesystem::path _folder;
};

/// The player's own store, in `<user dir>/prefs`.
class Preferences : public TextStore, public AppPart<Preferences> {
public:
    using TextStore::TextStore;
};

} // namespace lochos

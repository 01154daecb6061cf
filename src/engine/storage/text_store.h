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
    /// As Read, but what can be no text in the text's place (see HoldsNoText) is set aside first,
    /// unread, and so there is none. The key may be that of a backup, `<key>.bak`.
    std::optional<std::string> ReadSettingAside(std::string_view key);
    /// On failure the stored text stays as it was. What can hold no text in the place of the text
    /// or of its backup (see HoldsNoText) is set aside first.
    [[nodiscard]] std::error_code Write(std::string_view key, std::string_view text);
    /// Whether what lies in the text's place is no text at all: a folder, a pipe, a socket, a
    /// device, a file far larger than any text, or a link to one of those.
    bool HoldsNoText(std::string_view key) const;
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

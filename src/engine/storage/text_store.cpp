/*
 * Stores each text as a file in one folder, with PathOf checking every key before it becomes a
 * path. Whatever cannot be a text is renamed rather than deleted, and both Write and
 * ReadSettingAside do this before they go on.
 */
#include "engine/storage/text_store.h"

#include "engine/storage/files.h"

#include <fmt/core.h>

#include <stdexcept>

namespace lochos {

std::filesystem::path TextStore::PathOf(std::string_view key) const {
    using namespace std::string_view_literals;
    // The literal needs its sv suffix: as a plain C string the set would end before the zero
    // character and let it through.
    if (key.empty() || key.front() == '.' || key.find_first_of("/\\\0"sv) != key.npos)
        throw std::invalid_argument(fmt::format("\"{}\" cannot name a stored text", key));
    return _folder / key;
}

std::optional<std::string> TextStore::Read(std::string_view key) const {
    return ReadFile(PathOf(key));
}

std::optional<std::string> TextStore::ReadBackup(std::string_view key) const {
    return ReadFile(BackupOf(key));
}

std::optional<std::string> TextStore::ReadSettingAside(std::string_view key) {
    if (!HoldsNoText(key))
        return Read(key);
    if (const std::error_code error = SetAside(key))
        throw std::system_error(error, "Cannot set aside " + PathOf(key).string());
    return std::nullopt;
}

// Unqualified, the name would find this member again and not the function for paths.
bool TextStore::HoldsNoText(std::string_view key) const { return lochos::HoldsNoText(PathOf(key)); }

std::error_code TextStore::Write(std::string_view key, std::string_view text) {
    // What can be no text goes aside as a damaged text would, before it can become the backup or
    // keep one from being made.
    for (const std::string &place : {std::string(key), std::string(key) + ".bak"})
        if (HoldsNoText(place))
            if (const std::error_code aside = SetAside(place))
                return aside;
    return WriteFileSafely(PathOf(key), text, BackupOf(key));
}

std::error_code TextStore::SetAside(std::string_view key) {
    std::error_code error;
    for (int number = 1;; ++number) {
        const auto aside = PathOf(fmt::format("{}.unreadable.{}", key, number));
        // The link itself is looked at, not its target, so that even a dangling link counts as
        // taken and is not overwritten. With number 1 in use, the text goes to number 2.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
            // Replaces the error that looking for a free name leaves behind.
            std::filesystem::rename(PathOf(key), aside, error);
            return error;
        }
    }
}

} // namespace lochos

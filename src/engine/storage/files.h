#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lochos {

/// The bytes of a file, or nothing when there is no such file. Throws when there is one that
/// cannot be read, so that a fault is never mistaken for an absence.
std::optional<std::string> ReadFile(const std::filesystem::path &path);

/// Replaces a file so that a kill, a power cut or a full disk at any moment leaves the old bytes
/// or the new ones. Makes the folders above it. When `backup` is given, the old file becomes that.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path &path,
                                              std::string_view bytes,
                                              const std::filesystem::path &backup = {});

/// Keeps a folder for this process alone while it lives, by a lock on the file `lock` in it, so
/// that two copies of the program never write the same files. A folder that cannot even hold that
/// file, such as a read-only one, can take no writes from anyone, and is used without it.
class FolderLock {
public:
    /// Throws std::runtime_error, with a message for the player, when another process holds it.
    explicit FolderLock(const std::filesystem::path &folder);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();

private:
    int _file = -1;
};

} // namespace lochos

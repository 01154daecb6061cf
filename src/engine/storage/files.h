#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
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

/// The folder of the player's files is not this copy's to use; the message is for the player.
struct FolderInUse : std::runtime_error {
    enum class Why {
        /// Another copy of the game holds it.
        AnotherCopy,
        /// It cannot be locked; `lock` is the file, and `cause` the system's words.
        NoLock,
    };
    FolderInUse(Why why, std::filesystem::path folder, std::filesystem::path lock,
                std::string cause, const std::string &message)
        : std::runtime_error(message), why(why), folder(std::move(folder)), lock(std::move(lock)),
          cause(std::move(cause)) {}

    Why why;
    std::filesystem::path folder;
    std::filesystem::path lock;
    std::string cause;
};

/// Adds the bytes at the end of a file, which is made when there is none. A link or anything else
/// that is no file of its own in the file's place is refused, never written through.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path &path,
                                           std::string_view bytes);

/// Keeps a folder for this process alone while it lives, by a lock on the file `lock` in it, so
/// that two copies of the program never write the same files. A folder that cannot even hold that
/// file, such as a read-only one, can take no writes from anyone, and is used without it. A link or
/// anything else but a file in the lock's place is replaced, as it would turn the lock off.
class FolderLock {
public:
    /// Throws FolderInUse when another process holds it, or when it cannot be locked for another
    /// reason than a folder that cannot hold the lock.
    explicit FolderLock(const std::filesystem::path &folder);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();

private:
    int _file = -1;
};

} // namespace lochos

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace lochos {

/// The most that any file of the game holds, many times over: saves, their dates, a profile's files
/// and the game's own data are all far smaller. A file past it is none of the game's, and reading
/// it whole would only hold the start up and fill the memory.
constexpr std::uintmax_t LONGEST_FILE = 16 << 20;

/// The bytes of a file, or nothing when there is no such file. Throws when there is one that
/// cannot be read, so that a fault is never mistaken for an absence: `file_too_large` for one past
/// LONGEST_FILE, which is never read.
std::optional<std::string> ReadFile(const std::filesystem::path &path);

/// Whether what lies at `path` can hold no text of the game's: anything but a file (a folder, a
/// pipe, a socket, a device, a link to one of those or a link that leads round in a circle), or a
/// file past LONGEST_FILE. Nothing, a file, and a link to a file or to nothing are texts, or places
/// for one.
bool HoldsNoText(const std::filesystem::path &path);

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
        /// A copy of the game on another computer, `host`, holds it by the file `lock`, and none
        /// here can tell whether that copy still runs.
        AnotherHost,
        /// It cannot be locked; `lock` is the file, `error` the system's cause and `cause` its
        /// words.
        NoLock,
    };
    FolderInUse(Why why, std::filesystem::path folder, std::filesystem::path lock,
                std::string cause, const std::string &message, int error = 0, std::string host = {})
        : std::runtime_error(message), why(why), folder(std::move(folder)), lock(std::move(lock)),
          cause(std::move(cause)), error(error), host(std::move(host)) {}

    Why why;
    std::filesystem::path folder;
    std::filesystem::path lock;
    std::string cause;
    int error;
    std::string host;
    /// Whether removing `lock` would let the game start, as when it is another user's.
    bool RemovingHelps() const;
};

/// Adds the bytes at the end of a file, which is made when there is none. A link or anything else
/// that is no file of its own in the file's place is refused, never written through.
[[nodiscard]] std::error_code AppendToFile(const std::filesystem::path &path,
                                           std::string_view bytes);

/// Keeps a folder for this process alone while it lives, by a lock on the file `lock` in it, so
/// that two copies of the program never write the same files. A folder that cannot even hold that
/// file, such as a read-only one, can take no writes from anyone, and is used without it. A link or
/// anything else but a file in the lock's place is replaced, as it would turn the lock off.
///
/// Where the disk takes no locks, as some network folders do, the folder is held by the file
/// `lock.owner` instead, made only where there is none, which names the computer and the process
/// that hold it. One whose process is gone from this computer is taken over.
class FolderLock {
public:
    enum class Way {
        /// The lock on `lock` where the disk takes locks, the file `lock.owner` elsewhere.
        Any,
        /// The file `lock.owner` alone, as where the disk takes no locks.
        OwnerFile,
    };
    /// Throws FolderInUse when another process holds it, or when it cannot be locked for another
    /// reason than a folder that cannot hold the lock.
    explicit FolderLock(const std::filesystem::path &folder, Way way = Way::Any);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock();

private:
    void TakeOwnerFile(const std::filesystem::path &folder);

    int _file = -1;
    /// The owner file that this process made, and its identity.
    std::filesystem::path _owner;
    std::uintmax_t _ownerDevice = 0, _ownerNode = 0;
};

} // namespace lochos

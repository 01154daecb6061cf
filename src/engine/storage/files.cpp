#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>

namespace lochos {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

class Descriptor {
public:
    Descriptor(const fs::path &path, int flags)
        : _fd(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() {
        if (_fd >= 0)
            close(_fd);
    }
    operator int() const { return _fd; }

private:
    int _fd;
};

std::error_code WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return LastError();
    }
    return {};
}

/// A file of its own: one that is there already, a link or anything else, is refused rather than
/// followed or removed.
std::error_code WriteAndSync(const fs::path &path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file < 0)
        return LastError();
    if (const std::error_code error = WriteAll(file, bytes))
        return error;
    return fsync(file) == 0 ? std::error_code() : LastError();
}

/// The temporary files of this process are `<file>.<process id>-<number>.tmp`, so that no two
/// writers, in this process or another, ever share one. A name that is taken, by what an earlier
/// process of the same id left or by anything else, is passed over for the next.
constexpr std::string_view TEMPORARY_END = ".tmp";
constexpr int TEMPORARY_TRIES = 16;

fs::path Temporary(fs::path path) {
    static std::atomic<unsigned> made = 0;
    return path += "." + std::to_string(getpid()) + "-" + std::to_string(++made) +
                   std::string(TEMPORARY_END);
}

/// The process that made a temporary file of `file`, or 0 for any other name.
pid_t WriterOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.ends_with(TEMPORARY_END) ||
        name.size() < file.size() + 1 + TEMPORARY_END.size() || name[file.size()] != '.')
        return 0;
    name = name.substr(file.size() + 1, name.size() - file.size() - 1 - TEMPORARY_END.size());
    const std::size_t dash = name.find('-');
    if (dash == name.npos)
        return 0;
    pid_t writer = 0;
    unsigned number = 0;
    const auto whole = [](std::string_view digits, auto &value) {
        const auto [last, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && std::isdigit(static_cast<unsigned char>(digits.front())) &&
               error == std::errc() && last == digits.data() + digits.size();
    };
    const bool ours = whole(name.substr(0, dash), writer) && whole(name.substr(dash + 1), number);
    return ours ? writer : 0;
}

/// The temporary files of `file` that a killed writer left behind, which nothing would ever remove
/// otherwise. Only files that this game makes: no folder, no link, no other program's file that
/// happens to end the same way.
void RemoveAbandoned(const fs::path &file) {
    if (file.empty())
        return;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string own = file.filename().native();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().native(), own);
        std::error_code kind;
        if (writer > 0 && writer != getpid() && entry->is_regular_file(kind) &&
            !entry->is_symlink(kind) && kill(writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

// The file stays in place meanwhile, so there is no moment without it. A backup that cannot be
// made is no reason to refuse the newer text.
void KeepBackup(const fs::path &path, const fs::path &backup) {
    for (int tries = 0; tries < TEMPORARY_TRIES; ++tries) {
        const fs::path temporary = Temporary(backup);
        std::error_code error;
        fs::create_hard_link(path, temporary, error);
        if (error && error != std::errc::file_exists)
            fs::copy_file(path, temporary, error);
        if (error == std::errc::file_exists)
            continue;
        if (!error)
            fs::rename(temporary, backup, error);
        // A rename onto another link of the same file leaves both.
        fs::remove(temporary, error);
        return;
    }
}

} // namespace

std::optional<std::string> ReadFile(const fs::path &path) {
    // A pipe or a device in the file's place would hold the game up for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    struct stat kind {};
    const auto refuse = [&path](std::errc why) {
        throw std::system_error(std::make_error_code(why), "Cannot read " + path.string());
    };
    if (file >= 0 && fstat(file, &kind) == 0 && !S_ISREG(kind.st_mode))
        refuse(S_ISDIR(kind.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
    // Told by its size, never read: a sparse file takes no disk and may be of any length.
    if (file >= 0 && static_cast<std::uintmax_t>(kind.st_size) > LONGEST_FILE)
        refuse(std::errc::file_too_large);

    std::string bytes;
    std::array<char, 65536> buffer; // NOLINT(*-member-init)
    while (file >= 0) {
        const ssize_t count = read(file, buffer.data(), buffer.size());
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
        // One that grows while it is read.
        if (bytes.size() > LONGEST_FILE)
            refuse(std::errc::file_too_large);
    }
    const std::error_code error = LastError();
    throw std::system_error(error, "Cannot read " + path.string());
}

bool HoldsNoText(const fs::path &path) {
    struct stat kind {};
    if (lstat(path.c_str(), &kind) != 0)
        return false;
    // A link is the player's to make: followed as before where it leads to a file or to nothing.
    // One that leads round in a circle leads nowhere.
    if (S_ISLNK(kind.st_mode) && stat(path.c_str(), &kind) != 0)
        return errno == ELOOP;
    return !S_ISREG(kind.st_mode) || static_cast<std::uintmax_t>(kind.st_size) > LONGEST_FILE;
}

std::error_code WriteFileSafely(const fs::path &path, std::string_view bytes,
                                const fs::path &backup) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    fs::path temporary;

    std::error_code error;
    fs::create_directories(folder, error);
    for (int tries = 0; !error && tries < TEMPORARY_TRIES; ++tries) {
        temporary = Temporary(path);
        error = WriteAndSync(temporary, bytes);
        if (error == std::errc::file_exists && tries + 1 < TEMPORARY_TRIES)
            error.clear();
        else
            break;
    }
    // What was there before is not ours to remove.
    const bool taken = error == std::errc::file_exists;
    if (!error && !backup.empty())
        KeepBackup(path, backup);
    if (!error)
        fs::rename(temporary, path, error);

    if (error) {
        std::error_code ignored;
        if (!temporary.empty() && !taken)
            fs::remove(temporary, ignored);
    } else {
        fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
        RemoveAbandoned(path);
        RemoveAbandoned(backup);
    }
    return error;
}

std::error_code AppendToFile(const fs::path &path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (file < 0)
        return LastError();
    struct stat kind {};
    if (fstat(file, &kind) != 0)
        return LastError();
    if (!S_ISREG(kind.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    return WriteAll(file, bytes);
}

namespace {

/// Whether the folder of a lock that could not be made can take no file at all, as a read-only
/// one: then nobody can write there, and nothing needs a lock.
bool HoldsNoFiles(const fs::path &path, int error) {
    std::error_code missing;
    (void)fs::symlink_status(path, missing);
    return error == EROFS || error == ENOTDIR ||
           ((error == EACCES || error == EPERM || error == ENOENT) &&
            missing == std::errc::no_such_file_or_directory);
}

bool Removable(int error) {
    return error == EACCES || error == EPERM || error == EISDIR || error == EEXIST;
}

[[noreturn]] void Refuse(const fs::path &folder, const fs::path &path, int error) {
    std::string why = std::generic_category().message(error);
    if (error == EACCES || error == EPERM)
        why += ": it belongs to another user, or the game may not open it";
    throw FolderInUse(
        FolderInUse::Why::NoLock, folder, path, why,
        fmt::format("cannot lock {} against other copies of the game: {} ({}){}", folder.string(),
                    path.string(), why,
                    Removable(error) ? ". Remove it if no copy of the game is running" : ""),
        error);
}

/// Where flock says that the disk takes no locks at all.
bool TakesNoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

std::string HostName() {
    std::array<char, 256> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return "?";
    return name.data();
}

/// Which boot of this computer it is: process numbers start again at each.
std::string BootId() {
    try {
        std::string id = ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
        while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
            id.pop_back();
        return id;
    } catch (const std::exception &) {
        return {};
    }
}

/// What an owner file says: the computer, the process and the boot, a line each.
struct Owner {
    std::string host;
    pid_t process = 0;
    std::string boot;

    std::string Text() const { return fmt::format("{}\n{}\n{}\n", host, process, boot); }

    static std::optional<Owner> Of(std::string_view text) {
        Owner owner;
        std::array<std::string_view, 3> lines;
        for (std::string_view &line : lines) {
            const std::size_t end = text.find('\n');
            if (end == text.npos)
                return std::nullopt;
            line = text.substr(0, end);
            text.remove_prefix(end + 1);
        }
        const auto [last, error] =
            std::from_chars(lines[1].data(), lines[1].data() + lines[1].size(), owner.process);
        if (lines[0].empty() || error != std::errc() || last != lines[1].data() + lines[1].size() ||
            owner.process <= 0)
            return std::nullopt;
        owner.host = lines[0];
        owner.boot = lines[2];
        return owner;
    }
};

/// Opens the lock, replacing what lies in its place when that is no file: a link, say, would
/// otherwise lead the lock elsewhere or make it fail.
int OpenLock(const fs::path &path) {
    for (int tries = 0; tries < 3; ++tries) {
        int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (file < 0 && (errno == EACCES || errno == EROFS)) // A lock needs no right to write.
            file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat kind {};
        if (file >= 0 && fstat(file, &kind) == 0 && S_ISREG(kind.st_mode))
            return file;
        const int error = file >= 0 ? EINVAL : errno;
        if (file >= 0)
            close(file);
        std::error_code what;
        const fs::file_status status = fs::symlink_status(path, what);
        if (what || fs::is_regular_file(status) || fs::is_directory(status) ||
            (error != ELOOP && error != EINVAL && error != ENXIO)) {
            errno = error;
            return -1;
        }
        // A copy that holds the folder looks alone, and a file is never removed: no other copy's
        // lock goes.
        if (unlink(path.c_str()) != 0 && errno != ENOENT)
            return -1;
        file = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

} // namespace

bool FolderInUse::RemovingHelps() const { return why == Why::AnotherHost || Removable(error); }

FolderLock::FolderLock(const fs::path &folder, Way way) {
    const fs::path path = folder / "lock";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (way == Way::OwnerFile) {
        TakeOwnerFile(folder);
        return;
    }

    // Two copies that start together look at the lock's place one after the other. Each holds the
    // folder for a moment only, and one that is stopped meanwhile does not hold this one up.
    int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int tries = 0; held >= 0 && flock(held, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (errno != EWOULDBLOCK || tries == 100) {
            close(held);
            held = -1;
        } else {
            usleep(10'000);
        }
    }
    _file = OpenLock(path);
    int error = errno;
    if (_file >= 0 && flock(_file, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        close(_file);
        _file = -2;
    }
    if (held >= 0)
        close(held);

    if (_file >= 0)
        return;
    if (_file == -2 && error == EWOULDBLOCK)
        throw FolderInUse(FolderInUse::Why::AnotherCopy, folder, path, {},
                          "another copy of the game is already using " + folder.string());
    if (_file == -2 && TakesNoLocks(error)) {
        _file = -1;
        TakeOwnerFile(folder);
        return;
    }
    if (_file == -1 && HoldsNoFiles(path, error))
        return;
    _file = -1;
    Refuse(folder, path, error);
}

void FolderLock::TakeOwnerFile(const fs::path &folder) {
    const fs::path path = folder / "lock.owner";
    const Owner me{HostName(), getpid(), BootId()};
    const std::string mine = me.Text();
    // A copy that has made the file but not yet written it: it is given this long.
    constexpr auto BEING_WRITTEN = std::chrono::seconds(3);
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        const Descriptor made(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        if (made >= 0) {
            struct stat kind {};
            if (WriteAll(made, mine) || fsync(made) != 0 || fstat(made, &kind) != 0) {
                const int error = errno;
                unlink(path.c_str());
                Refuse(folder, path, error);
            }
            _owner = path;
            _ownerDevice = kind.st_dev;
            _ownerNode = kind.st_ino;
            return;
        }
        const int error = errno;
        if (error != EEXIST) {
            if (HoldsNoFiles(path, error))
                return;
            Refuse(folder, path, error);
        }

        // There is one: whose, and is it still held?
        const Descriptor found(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        struct stat kind {};
        if (found < 0 || fstat(found, &kind) != 0) {
            if (errno == ENOENT)
                continue; // Gone meanwhile.
            Refuse(folder, path, errno == ELOOP ? EEXIST : errno);
        }
        if (!S_ISREG(kind.st_mode))
            Refuse(folder, path, EEXIST);
        std::array<char, 1024> text{};
        const ssize_t length = pread(found, text.data(), text.size() - 1, 0);
        const std::optional<Owner> owner = Owner::Of(
            std::string_view(text.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))));
        bool stale = false;
        if (!owner) {
            const auto age = std::chrono::system_clock::now() -
                             std::chrono::system_clock::from_time_t(kind.st_mtime);
            if (std::chrono::steady_clock::now() - started < BEING_WRITTEN && age < BEING_WRITTEN) {
                usleep(20'000);
                continue;
            }
            stale = true; // Its maker was stopped before it wrote it, or it is none of ours.
        } else if (owner->host != me.host) {
            throw FolderInUse(
                FolderInUse::Why::AnotherHost, folder, path, {},
                fmt::format("a copy of the game on {} (process {}) holds {}. Remove {} if no copy "
                            "of the game is running there",
                            owner->host, owner->process, folder.string(), path.string()),
                0, owner->host);
        } else {
            stale = (!owner->boot.empty() && !me.boot.empty() && owner->boot != me.boot) ||
                    (kill(owner->process, 0) != 0 && errno == ESRCH);
        }
        if (!stale)
            throw FolderInUse(FolderInUse::Why::AnotherCopy, folder, path, {},
                              "another copy of the game is already using " + folder.string());
        // Removed only while it is still the file that was judged, not one that another copy has
        // made meanwhile.
        struct stat now {};
        if (lstat(path.c_str(), &now) == 0 && now.st_dev == kind.st_dev &&
            now.st_ino == kind.st_ino && unlink(path.c_str()) != 0 && errno != ENOENT)
            Refuse(folder, path, errno);
    }
}

FolderLock::~FolderLock() {
    if (_file >= 0)
        close(_file);
    struct stat kind {};
    if (!_owner.empty() && lstat(_owner.c_str(), &kind) == 0 && kind.st_dev == _ownerDevice &&
        kind.st_ino == _ownerNode)
        unlink(_owner.c_str());
}

} // namespace lochos

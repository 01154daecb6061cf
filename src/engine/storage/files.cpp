#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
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

/// A file of its own: whatever lies at the path is removed first, and a link that takes its place
/// meanwhile is refused rather than followed.
std::error_code WriteAndSync(const fs::path &path, std::string_view bytes) {
    std::error_code removed;
    fs::remove(path, removed);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (file < 0)
        return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return LastError();
    }
    return fsync(file) == 0 ? std::error_code() : LastError();
}

/// The temporary files of this process are `<file>.<process id>-<number>.tmp`, so that no two
/// writers, in this process or another, ever share one.
constexpr std::string_view TEMPORARY_END = ".tmp";

fs::path Temporary(fs::path path) {
    static std::atomic<unsigned> made = 0;
    return path += "." + std::to_string(getpid()) + "-" + std::to_string(++made) +
                   std::string(TEMPORARY_END);
}

/// The process that made a temporary file, or 0 for any other name.
pid_t WriterOf(std::string_view name) {
    if (!name.ends_with(TEMPORARY_END))
        return 0;
    name.remove_suffix(TEMPORARY_END.size());
    const std::size_t dot = name.rfind('.');
    const std::size_t dash = name.rfind('-');
    if (dot == name.npos || dash == name.npos || dash < dot)
        return 0;
    pid_t writer = 0;
    unsigned number = 0;
    const auto whole = [](std::string_view digits, auto &value) {
        const auto [last, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc() && last == digits.data() + digits.size();
    };
    const bool ours =
        whole(name.substr(dot + 1, dash - dot - 1), writer) && whole(name.substr(dash + 1), number);
    return ours ? writer : 0;
}

/// Temporary files that a killed writer left behind, which nothing would ever remove otherwise.
void RemoveAbandoned(const fs::path &folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().native());
        if (writer > 0 && writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

// The file stays in place meanwhile, so there is no moment without it. A backup that cannot be
// made is no reason to refuse the newer text.
void KeepBackup(const fs::path &path, const fs::path &backup) {
    const fs::path temporary = Temporary(backup);
    std::error_code error;
    fs::remove(temporary, error);
    fs::create_hard_link(path, temporary, error);
    if (error)
        fs::copy_file(path, temporary, error);
    if (!error)
        fs::rename(temporary, backup, error);
    fs::remove(temporary, error);
}

} // namespace

std::optional<std::string> ReadFile(const fs::path &path) {
    const Descriptor file(path, O_RDONLY);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;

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
    }
    const std::error_code error = LastError();
    throw std::system_error(error, "Cannot read " + path.string());
}

std::error_code WriteFileSafely(const fs::path &path, std::string_view bytes,
                                const fs::path &backup) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path temporary = Temporary(path);

    std::error_code error;
    fs::create_directories(folder, error);
    if (!error)
        error = WriteAndSync(temporary, bytes);
    if (!error && !backup.empty())
        KeepBackup(path, backup);
    if (!error)
        fs::rename(temporary, path, error);

    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    } else {
        fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
        RemoveAbandoned(folder);
    }
    return error;
}

FolderLock::FolderLock(const fs::path &folder) {
    const fs::path path = folder / "lock";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    _file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_file < 0) // A lock needs no right to write.
        _file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (_file < 0 || flock(_file, LOCK_EX | LOCK_NB) == 0)
        return;
    const int error = errno;
    close(_file);
    _file = -1;
    if (error == EWOULDBLOCK)
        throw std::runtime_error("another copy of the game is already using " + folder.string());
}

FolderLock::~FolderLock() {
    if (_file >= 0)
        close(_file);
}

} // namespace lochos

#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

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

std::error_code WriteAndSync(const fs::path &path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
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

fs::path Temporary(fs::path path) { return path += ".tmp"; }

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
    }
    return error;
}

} // namespace lochos

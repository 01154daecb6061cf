#pragma once

#include "engine/app.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lochos::test {

/// A new empty folder that goes with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    ~TempDir();

    const std::filesystem::path &Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// While it lives, no file of more than a few bytes can be written, as on a full disk.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    ~FullDisk();

private:
    std::uintmax_t _usualLimit;
    void (*_usualHandler)(int);
};

/// An App that a test steps by hand, faster than real time, with a user folder of its own. It
/// fails the test if an error line is written and not taken with TakeErrors.
class TestApp : public Object {
public:
    /// One frame is one fixed step.
    static constexpr float FRAME = 0.02F;

    /// Fills in the folders that `config` leaves empty.
    explicit TestApp(AppConfig config = {});
    ~TestApp() override;

    void Frames(int count = 1);
    void Seconds(float realSeconds);
    /// Runs frames until `done` holds. False if it does not within so much real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()> &done, float realSeconds = 30);

    /// Ends the App and starts another on the same user folder.
    void Restart();
    const std::filesystem::path &UserDir() const { return _config.userDir; }

    /// The error lines since the last call.
    std::vector<std::string> TakeErrors();

private:
    void Start();

    TempDir _tempDir;
    AppConfig _config;
    std::vector<std::string> _errors;
    std::unique_ptr<App> _app;
};

/// The game's resources without its scenes: an empty stage for a test to fill.
AppConfig EmptyStage();

} // namespace lochos::test

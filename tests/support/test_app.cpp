/*
 * Owns the App under test and steps it in fixed frames, while a log handler gathers error lines
 * that fail the test at the end unless they were taken. Restart swaps the App but keeps the
 * config, and with it the user folder. Beside it stand guards for a temporary folder and for a
 * file size limit, both undone by their destructors.
 */
#include "support/test_app.h"

#include "content/game.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>

namespace lochos::test {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "lochos-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so the string must be writable and
    // holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot make " + name);
    _path = name;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// A write past the limit raises SIGXFSZ, which ends the process by default; with the signal
// ignored the write fails with an error instead. Both settings hold for the whole process.
FullDisk::FullDisk() : _usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    _usualLimit = limit.rlim_cur;
    // The hard limit stays as it was, so the destructor may raise the soft one again without
    // privileges.
    limit.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = _usualLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Comes after the limit is back, or a write in between could still raise the signal with its
    // usual effect.
    std::signal(SIGXFSZ, _usualHandler);
}

TestApp::TestApp(AppConfig config) : _config(std::move(config)) {
    if (_config.dataDir.empty())
        _config.dataDir = FindDataDir();
    if (_config.userDir.empty())
        _config.userDir = _tempDir.Path();
    _config.waitForWorkers = true;
    Log::SetEcho(std::getenv("LOCHOS_VERBOSE") ? Log::Echo::Everything : Log::Echo::Nothing);
    Start();
}

TestApp::~TestApp() {
    // Ended first, so that errors logged during shutdown are counted below.
    _app.reset();
    constexpr std::size_t MOST_SHOWN = 5;
    for (std::size_t i = 0; i < std::min(_errors.size(), MOST_SHOWN); ++i)
        ADD_FAILURE() << "Error line " << i + 1 << " of " << _errors.size() << ": " << _errors[i];
}

void TestApp::Start() {
    Log::OnEntry().Add(this, [this](const LogEntry &entry) {
        if (!entry.IsError())
            return;
        std::string &line = _errors.emplace_back(entry.message);
        if (!entry.trace.empty())
            line.append(" ").append(entry.trace);
    });
    _app = std::make_unique<App>(_config);
}

void TestApp::Restart() {
    // Without this, the new App would be built while the old one still lives, since assigning to
    // the pointer destroys the old one last.
    _app.reset();
    Start();
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i)
        _app->Step(FRAME);
}

void TestApp::Seconds(float realSeconds) { Frames(RoundToInt(realSeconds / FRAME)); }

bool TestApp::RunUntil(const std::function<bool()> &done, float realSeconds) {
    // The condition is tested before the first frame and again after the last: 30 seconds allow
    // 1500 frames, and 0 seconds still give one test.
    for (int left = RoundToInt(realSeconds / FRAME); !done(); --left) {
        if (left == 0)
            return false;
        Frames();
    }
    return true;
}

std::vector<std::string> TestApp::TakeErrors() { return std::exchange(_errors, {}); }

AppConfig EmptyStage() {
    AppConfig config;
    config.setUp = [] {
        RegisterResources();
        return std::vector<SceneDefinition>();
    };
    return config;
}

} // namespace lochos::test

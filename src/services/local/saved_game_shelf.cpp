/*
 * Keeps one file per saved game, a JSON header line followed by the raw bytes, and settles which
 * copy of a game counts. Put and Delete both go through Fetch, so rival copies are merged before
 * anything is stored or removed. Fetch starts from the game's own file, or its backup when that is
 * damaged, and measures it against the rivals that Scan finds. A version that loses is written to
 * the subfolder before its file is replaced or removed.
 */
#include "services/local/saved_game_shelf.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace lochos {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::system_clock;
using Version = SavedGameShelf::Version;

/// About 250 years: beyond it the clock's own arithmetic would overflow.
constexpr std::int64_t LONGEST_TIME = 8'000'000'000'000;

// The dump has no line breaks of its own and escapes those inside strings, so the first newline
// ends the header even when a description has several lines. The byte count lets Decode recognise
// a file that was cut short.
std::string Encode(const Version &version) {
    const SavedGame &game = version.game;
    const nlohmann::json header{
        {"name", game.filename},
        {"description", game.description},
        {"playedMs", game.totalTimePlayed.count()},
        {"modifiedMs", duration_cast<milliseconds>(game.lastModified.time_since_epoch()).count()},
        {"bytes", version.bytes.size()}};
    return header.dump() + '\n' + version.bytes;
}

/// Nothing for a text that is not a whole saved game, such as one that is only half synced.
std::optional<Version> Decode(const std::optional<std::string> &text) {
    // A missing text and one without a header line both end up as npos.
    const std::size_t headerEnd = text ? text->find('\n') : std::string::npos;
    if (headerEnd == std::string::npos)
        return std::nullopt;
    try {
        const auto header = nlohmann::json::parse(text->substr(0, headerEnd));
        const auto time = [&header](const char *key) {
            // A time of -5 reads as 0, and one past the limit as the limit. A value that is not a
            // number throws, and is caught below.
            return milliseconds(std::clamp<std::int64_t>(header.at(key), 0, LONGEST_TIME));
        };
        Version version{{header.at("name"), header.at("description"), time("playedMs"),
                         system_clock::time_point(time("modifiedMs"))},
                        text->substr(headerEnd + 1)};
        // A header that says 100 over 60 bytes gives nothing, as do a missing key and broken JSON,
        // which arrive through the catch.
        if (header.at("bytes") == version.bytes.size())
            return version;
    } catch (const nlohmann::json::exception &) { // NOLINT(*-empty-catch)
    }
    return std::nullopt;
}

void Check(std::error_code error) {
    if (error)
        throw std::system_error(error);
}

} // namespace

SavedGameShelf::SavedGameShelf(const fs::path &folder, std::vector<Damage> *damaged)
    : _folder(folder), _store(folder), _damaged(damaged) {}

// Merges as it reads: when it returns, the rivals it found are gone from the folder and the winner
// is in the game's own file. A new name writes nothing.
Version SavedGameShelf::Fetch(const std::string &name) {
    std::optional<Version> best = ReadOwnFile(name);
    for (auto &[path, rival] : Scan()) {
        if (rival.game.filename != name || path == _store.PathOf(name))
            continue;
        // A tie keeps the version already held: at 5000 ms each, the rival is the one moved away.
        if (best && best->game.totalTimePlayed >= rival.game.totalTimePlayed) {
            Supersede(rival);
        } else {
            // The old best must be saved before Write puts the rival in its file.
            if (best)
                Supersede(*best);
            Write(rival);
            best = std::move(rival);
        }
        // Last, once the rival's content is stored elsewhere. A failure before this throws and
        // leaves the rival's file to be found again.
        fs::remove(path);
    }
    return best.value_or(Version{{name, {}, {}, system_clock::now()}, {}});
}

SavedGame SavedGameShelf::Put(const Version &version) {
    const Version stored = Fetch(version.game.filename);
    // Here a tie goes to the new version, unlike in Fetch, so saving again without further play
    // still stores the change.
    if (stored.game.totalTimePlayed > version.game.totalTimePlayed) {
        Supersede(version);
        return stored.game;
    }
    Write(version);
    return version.game;
}

std::vector<SavedGame> SavedGameShelf::List() const {
    std::vector<SavedGame> games;
    for (const auto &[path, version] : Scan())
        if (path.filename() == version.game.filename)
            games.push_back(version.game);
    std::ranges::sort(games, std::greater(), &SavedGame::lastModified);
    return games;
}

void SavedGameShelf::Delete(const std::string &name) {
    Fetch(name); // Or a rival copy would take its place.
    // A name without a file is no error, as remove then just returns false.
    fs::remove(_store.PathOf(name));
}

// Returns nothing when the store has no text for the name, and throws when the file is damaged and
// its backup is no help.
std::optional<Version> SavedGameShelf::ReadOwnFile(const std::string &name) {
    // One that cannot be read, or that is no file, is as damaged as one that reads as nothing.
    std::optional<std::string> text = "";
    try {
        text = _store.Read(name);
    } catch (const std::system_error &error) {
        Log::Warning(error.what());
    }
    if (!text)
        return std::nullopt;
    // A whole saved game under another game's name counts as damaged too.
    if (auto version = Decode(text); version && version->game.filename == name)
        return version;

    // Moved away first, so that writing the backup below does not replace the damaged file.
    Check(_store.SetAside(name));
    std::optional<Version> backup;
    try {
        backup = Decode(_store.ReadSettingAside(name + ".bak"));
    } catch (const std::system_error &error) {
        Log::Warning(error.what());
    }
    const bool usable = backup && backup->game.filename == name;
    Log::Warning(fmt::format("The saved game {} is damaged, and kept in {}; its backup {}", name,
                             _folder.string(), usable ? "is used" : "does not read either"));
    // The player is told, as of any damaged save, in the game's words.
    if (_damaged)
        _damaged->push_back({name, usable, _folder});
    // Thrown only after the damage is recorded, so the player hears of it in this case as well.
    if (!usable)
        throw std::runtime_error("The saved game " + name + " has no backup that reads");
    // Makes the backup the game's own file, so the next read finds it whole.
    Write(*backup);
    return backup;
}

void SavedGameShelf::Write(const Version &version) {
    Check(_store.Write(version.game.filename, Encode(version)));
}

// A game "slot" played for 5000 ms goes to "slot-5000". Scan does not look into subfolders, so
// what lies here never competes again.
void SavedGameShelf::Supersede(const Version &version) const {
    const SavedGame &game = version.game;
    Check(TextStore(_folder / "superseded")
              .Write(fmt::format("{}-{}", game.filename, game.totalTimePlayed.count()),
                     Encode(version)));
}

// Collects everything before returning, so Fetch can write and remove files as it loops without
// disturbing a directory walk in progress.
std::vector<std::pair<fs::path, Version>> SavedGameShelf::Scan() const {
    std::vector<std::pair<fs::path, Version>> found;
    if (!fs::exists(_folder))
        return found;
    // The folder may hold anything: links, folders, other programs' files, files that may not be
    // read. What is not a saved game of the game's own is passed over, and no link is followed.
    for (const fs::directory_entry &entry : fs::directory_iterator(_folder)) {
        const std::string file = entry.path().filename();
        const auto has = [&file](std::string_view mark) { return file.find(mark) != file.npos; };
        std::error_code kind;
        if (!fs::is_regular_file(entry.symlink_status(kind)) || kind || has(".bak") ||
            has(".tmp") || has(".unreadable"))
            continue;
        // Caught for each file, so that one unreadable file does not hide the others.
        try {
            if (std::optional<Version> version = Decode(ReadFile(entry.path())))
                found.emplace_back(entry.path(), std::move(*version));
        } catch (const std::system_error &error) {
            Log::Warning(fmt::format("Passed over in {}: {}", _folder.string(), error.what()));
        }
    }
    return found;
}

} // namespace lochos

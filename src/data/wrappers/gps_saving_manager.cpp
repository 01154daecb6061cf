/*
 * Saves and loads records as cloud saved games, in asynchronous steps: a game is opened, then
 * written or read, and the outcome is answered through the base class's saved and loaded calls.
 * Each pending step holds a shared pointer to the manager, which must therefore be owned by one. A
 * load that yields no record, or one to be compared by age, may go on to this device's own copy,
 * as the fallback setting decides. The play time already credited to each game is shared between
 * managers.
 */
#include "data/wrappers/gps_saving_manager.h"

#include "data/saving/local_saving_manager.h"
#include "data/text/localized_strings.h"
#include "data/wrappers/analytics_wrapper.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/text_store.h"
#include "ui/dialogs/toast.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace lochos {
namespace {

/// Each character beyond ASCII becomes one question mark.
std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        // Bytes 0x80 to 0xBF continue a UTF-8 character and are skipped; a byte from 0xC0 up
        // starts one and gives the mark. The euro sign, E2 82 AC, thus becomes a single "?".
        if (byte < 0x80 || byte >= 0xC0)
            ascii += byte < 0x80 ? letter : '?';
    }
    return ascii;
}

/// For each saved game, when in this run it last took the time played; the run's start before
/// that. Not a member, because every sign-in makes a new manager.
AppStatic<std::map<std::string, double>> playedUpTo;

/// The time the game ran since the saved game last took it, so never the time it was closed.
std::chrono::milliseconds PlayedTimeNow(const SavedGame &game, double upTo) {
    using namespace std::chrono;
    // A name not seen before is inserted as 0, which counts from the run's start. With 60 s
    // stored, a last mark of 100 and upTo at 130, the result is 90 s.
    const auto since = duration<double>(upTo - (*playedUpTo)[game.filename]);
    return game.totalTimePlayed +
           std::max(duration_cast<milliseconds>(since), milliseconds::zero());
}

/// The next save will replace the cloud's text, so a copy stays on this device.
void ReportUnreadable(const std::string &name, const std::string &text, const char *reason) {
    const std::string key = name + ".cloud.unreadable";
    // Write returns an error that is false when all went well, hence the negation.
    const bool kept = !Preferences::Get().Write(key, text);
    // Only the log file keeps the reader's own words.
    Log::Warning(fmt::format("The saved game {}: {}", name, reason));
    ISavingManager::Tell([name, kept, path = Preferences::Get().PathOf(key).string()] {
        return fmt::format(
            "{} {} {}.{}", LocalizedStrings::saved_game(), name,
            LocalizedStrings::saved_game_unreadable(),
            kept ? fmt::format(" {} {}.", LocalizedStrings::saved_game_kept_as(), path) : "");
    });
}

} // namespace

void GPSSavingManager::SaveData(const std::string &name, const SavedRecord &data) {
    // A withheld record is answered as saved although nothing is sent to the cloud.
    if (Withheld(name, data.ToText())) {
        CallOnDataSaved(name, true);
        return;
    }
    // The text is made now, since the record is only borrowed and may be gone when the game has
    // been opened.
    GPSWrapper::OpenSavedGame(
        name, [self = shared_from_this(), name,
               bytes = ToAscii(data.ToText())](SavedGameStatus opened, const SavedGame &game) {
            if (opened != SavedGameStatus::Success) {
                self->OnOpenFailed.Raise(name);
                self->FailSave(name);
                return;
            }
            // Taken once, before the write, so that the time credited and the mark set on success
            // agree. Time that passes during the write is left for the next save.
            const double upTo = Time::RealNow();
            const auto written = [self, name, size = bytes.size(), upTo](SavedGameStatus status,
                                                                         const SavedGame &) {
                // The mark moves only after a successful write, so a failed save loses no play
                // time. The maximum keeps a late answer to an earlier save from moving it back and
                // counting time twice.
                if (status == SavedGameStatus::Success)
                    (*playedUpTo)[name] = std::max((*playedUpTo)[name], upTo);
                self->OnSavedGameWritten(status, name, size);
            };
            GPSWrapper::SaveGame(game, bytes, PlayedTimeNow(game, upTo), written, name);
        });
}

void GPSSavingManager::OnSavedGameWritten(SavedGameStatus status, const std::string &name,
                                          std::size_t size) {
    const bool success = status == SavedGameStatus::Success;
    AnalyticsWrapper::LogRemoteSavedDataEvent(success ? static_cast<std::int64_t>(size) : 0,
                                              GPSWrapper::StoreName());
    if (success) {
        CallOnDataSaved(name, true);
    } else {
        if (Toast *toast = Toast::Instance())
            toast->Show(LocalizedStrings::cant_save_progress());
        FailSave(name);
    }
}

// Listeners to the failure hear of it before the general answer goes out.
void GPSSavingManager::FailSave(const std::string &name) {
    OnSaveFailed.Raise(name);
    CallOnDataSaved(name, false);
}

void GPSSavingManager::LoadData(const std::string &name, RecordType type) {
    GPSWrapper::OpenSavedGame(name, [self = shared_from_this(), name, type](SavedGameStatus opened,
                                                                            const SavedGame &game) {
        // No game was opened, so there is nothing to read. The load goes on as failed, which can
        // still end with this device's record.
        if (opened != SavedGameStatus::Success) {
            self->OnOpenFailed.Raise(name);
            self->AnswerWithoutRecord(name, type, false);
            return;
        }
        GPSWrapper::LoadGameData(
            game,
            [self, game, type](SavedGameStatus status, const std::string &data, const SavedGame &) {
                self->OnSavedGameDataRead(status, data, game, type);
            });
    });
}

void GPSSavingManager::OnSavedGameDataRead(SavedGameStatus status, const std::string &data,
                                           const SavedGame &game, RecordType type) {
    const std::string &name = game.filename;
    const bool success = status == SavedGameStatus::Success;
    AnalyticsWrapper::LogRemoteLoadedDataEvent(success ? std::ssize(data) : 0,
                                               GPSWrapper::StoreName());
    if (!success) {
        Log::Info("------------OnSavedGameDataRead --- cant load");
        if (Toast *toast = Toast::Instance())
            toast->Show(LocalizedStrings::cant_load_progress());
        AnswerWithoutRecord(name, type, false);
        return;
    }

    const std::string text = ToAscii(data);
    // Stays null both for an empty saved game and for text that cannot be read; the two are told
    // apart below by whether the text is empty.
    std::shared_ptr<SavedRecord> record;
    try {
        if (!text.empty())
            record = SavedRecord::FromText(type, text);
    } catch (const std::exception &error) {
        // Passes the bytes as they were read, not the ASCII version, so the kept copy has lost
        // nothing.
        ReportUnreadable(name, data, error.what());
    }
    Log::Info("------------OnSavedGameDataRead ------------ jsonStr: " + text);
    Log::Info("------------OnSavedGameDataRead ------------ loadedData: " +
              (record ? record->RecordName() : ""));
    // An empty game counts as a successful load without a record, unreadable text as a failure.
    // Under WhenEmpty only the first leads to this device's copy.
    if (!record)
        AnswerWithoutRecord(name, type, text.empty());
    else if (fallback == Fallback::WhenEmptyFailedOrOlder)
        AnswerWithNewer(game, type, record);
    else
        CallOnDataLoaded(name, record, true);
}

void GPSSavingManager::AnswerWithNewer(const SavedGame &game, RecordType type,
                                       const std::shared_ptr<SavedRecord> &record) {
    LocalSavingManager local;
    std::shared_ptr<SavedRecord> own;
    // The handler writes to a local variable that is read right after LoadData, so this relies on
    // the local manager answering before that call returns.
    local.OnDataLoaded.Add(nullptr, [&own](const auto &, const auto &data, bool) { own = data; });
    local.LoadData(game.filename, type);
    const std::string text = record->ToText();
    // With no local copy, or one with the same text, there is nothing to choose and no event is
    // raised.
    if (!own || own->ToText() == text) {
        CallOnDataLoaded(game.filename, record, true);
        return;
    }

    // Defaults hold no play, whenever they were written.
    const std::string defaults = type()->ToText();
    const bool ownPlayed = own->ToText() != defaults;
    const bool cloudPlayed = text != defaults;
    // A clock that was ahead, here or on another device, would win every later start.
    const StoredAt now = StoredAt::clock::now();
    // A date later than now is treated as missing.
    const auto known = [now](std::optional<StoredAt> at) {
        return at && *at <= now ? at : std::nullopt;
    };
    const std::optional<StoredAt> ownAt = known(local.LoadedCopyStoredAt());
    const std::optional<StoredAt> cloudAt = known(game.lastModified);

    // Dates count only if both are known. If the device's is 10:00 and the cloud's 9:00 at noon,
    // the device wins; if the device's were 13:00 it would be discarded and the cloud used. Equal
    // dates also leave the cloud's.
    const bool ordered = ownAt && cloudAt;
    // A device copy with play beats a cloud copy holding only defaults whatever the dates, and one
    // holding only defaults never wins.
    const bool ownIsNewer = ownPlayed && (!cloudPlayed || (ordered && *ownAt > *cloudAt));
    const Copy chosen = ownIsNewer ? Copy::Device : Copy::Cloud;
    Log::Info(
        fmt::format("------------{} copy used: {}{}", game.filename,
                    ownIsNewer ? "this device's" : "the cloud's",
                    ownPlayed && cloudPlayed && !ordered ? ", the two cannot be ordered" : ""));
    if (ownPlayed && cloudPlayed) {
        // The next saves would take the other's place, here or in the profile, and its backup.
        LocalSavingManager::Kept kept;
        // Only listed records have the losing copy stored. For others the event still goes out,
        // with an empty Kept.
        if (std::ranges::find(playRecords, game.filename) != playRecords.end()) {
            kept = LocalSavingManager::Keep(game.filename, ownIsNewer ? text : own->ToText(),
                                            ownIsNewer ? "profile" : "device");
            Log::Info(kept.failure ? fmt::format("------------{} copy not kept: {}", game.filename,
                                                 kept.failure.message())
                                   : fmt::format("------------{} copy kept in {}", game.filename,
                                                 kept.path.string()));
        }
        // Raised before the load is answered, so listeners know which copy was chosen when the
        // record arrives.
        OnCopyChosen.Raise(game.filename, chosen, ordered, kept);
    }
    CallOnDataLoaded(game.filename, ownIsNewer ? own : record, true);
}

void GPSSavingManager::AnswerWithoutRecord(const std::string &name, RecordType type, bool success) {
    // Never passes the outcome on as it is, and WhenEmpty does so for failures. What remains, an
    // empty game under WhenEmpty or either outcome under WhenEmptyFailedOrOlder, goes to the local
    // copy.
    if (fallback == Fallback::Never || (fallback == Fallback::WhenEmpty && !success)) {
        CallOnDataLoaded(name, nullptr, success);
        return;
    }
    LocalSavingManager local;
    // The local manager's own success flag is what gets answered, so a failed cloud load can end
    // as a successful one. The bare pointer is enough because the local manager ends with this
    // function.
    local.OnDataLoaded.Add(nullptr, std::bind_front(&GPSSavingManager::CallOnDataLoaded, this));
    local.LoadData(name, type);
}

} // namespace lochos

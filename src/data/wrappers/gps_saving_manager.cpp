#include "data/wrappers/gps_saving_manager.h"

#include "data/saving/local_saving_manager.h"
#include "data/text/localized_strings.h"
#include "data/wrappers/analytics_wrapper.h"
#include "data/wrappers/gps_wrapper.h"
#include "engine/core/log.h"
#include "engine/storage/text_store.h"
#include "ui/dialogs/toast.h"

#include <fmt/core.h>

namespace lochos {
namespace {

/// Each character beyond ASCII becomes one question mark.
std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x80 || byte >= 0xC0)
            ascii += byte < 0x80 ? letter : '?';
    }
    return ascii;
}

/// It never falls, even when the clock is set back: a shorter time would lose the next conflict.
std::chrono::milliseconds PlayedTimeNow(const SavedGame &game) {
    using namespace std::chrono;
    const auto since = duration_cast<milliseconds>(system_clock::now() - game.lastModified);
    return game.totalTimePlayed + std::max(since, milliseconds::zero());
}

/// The next save will replace the cloud's text, so a copy stays on this device.
void ReportUnreadable(const std::string &name, const std::string &text, const char *reason) {
    const std::string key = name + ".cloud.unreadable";
    const bool kept = !Preferences::Get().Write(key, text);
    Log::Error(
        fmt::format("The saved game {} cannot be read: {}{}", name, reason,
                    kept ? "\nIt is kept as " + Preferences::Get().PathOf(key).string() : ""));
}

} // namespace

void GPSSavingManager::SaveData(const std::string &name, const SavedRecord &data) {
    GPSWrapper::OpenSavedGame(
        name, [self = shared_from_this(), name,
               bytes = ToAscii(data.ToText())](SavedGameStatus opened, const SavedGame &game) {
            if (opened != SavedGameStatus::Success) {
                self->FailSave(name);
                return;
            }
            const auto written = [self, name, size = bytes.size()](SavedGameStatus status,
                                                                   const SavedGame &) {
                self->OnSavedGameWritten(status, name, size);
            };
            GPSWrapper::SaveGame(game, bytes, PlayedTimeNow(game), written, name);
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

void GPSSavingManager::FailSave(const std::string &name) {
    OnSaveFailed.Raise(name);
    CallOnDataSaved(name, false);
}

void GPSSavingManager::LoadData(const std::string &name, RecordType type) {
    GPSWrapper::OpenSavedGame(name, [self = shared_from_this(), name, type](SavedGameStatus opened,
                                                                            const SavedGame &game) {
        if (opened != SavedGameStatus::Success) {
            self->AnswerWithoutRecord(name, type, false);
            return;
        }
        GPSWrapper::LoadGameData(
            game,
            [self, name, type](SavedGameStatus status, const std::string &data, const SavedGame &) {
                self->OnSavedGameDataRead(status, data, name, type);
            });
    });
}

void GPSSavingManager::OnSavedGameDataRead(SavedGameStatus status, const std::string &data,
                                           const std::string &name, RecordType type) {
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
    std::shared_ptr<SavedRecord> record;
    try {
        if (!text.empty())
            record = SavedRecord::FromText(type, text);
    } catch (const std::exception &error) {
        ReportUnreadable(name, data, error.what());
    }
    Log::Info("------------OnSavedGameDataRead ------------ jsonStr: " + text);
    Log::Info("------------OnSavedGameDataRead ------------ loadedData: " +
              (record ? record->RecordName() : ""));
    if (record)
        CallOnDataLoaded(name, record, true);
    else
        AnswerWithoutRecord(name, type, text.empty());
}

void GPSSavingManager::AnswerWithoutRecord(const std::string &name, RecordType type, bool success) {
    if (fallback == Fallback::Never || (fallback == Fallback::WhenEmpty && !success)) {
        CallOnDataLoaded(name, nullptr, success);
        return;
    }
    LocalSavingManager local;
    local.OnDataLoaded.Add(nullptr, std::bind_front(&GPSSavingManager::CallOnDataLoaded, this));
    local.LoadData(name, type);
}

} // namespace lochos

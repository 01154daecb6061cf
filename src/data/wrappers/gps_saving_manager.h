#pragma once

#include "data/saving/local_saving_manager.h"
#include "data/saving/saving_manager.h"
#include "services/game_services.h"

#include <memory>
#include <string>
#include <vector>

namespace lochos {

/// Keeps each record as the cloud saved game of its name. It answers later, and lives until it has,
/// even when a failure has meanwhile signed the player out and put another manager in its place.
class GPSSavingManager final : public ISavingManager,
                               public std::enable_shared_from_this<GPSSavingManager> {
public:
    /// When a load is answered with this device's own record, in place of the cloud's.
    enum class Fallback { Never, WhenEmpty, WhenEmptyFailedOrOlder };
    Fallback fallback = Fallback::Never;

    /// Raised with the record's name just before a failed save is answered.
    Event<const std::string &> OnSaveFailed;
    /// The two places of a record.
    enum class Copy { Cloud, Device };
    /// The records that hold play. When a start takes one copy of such a record over another that
    /// holds other play, the other is kept on this device.
    std::vector<std::string> playRecords;
    /// Raised with the record's name, the copy that a load answers with, whether the dates of the
    /// two told which is newer, and where the other copy is kept, when this device and the cloud
    /// both hold play and it differs. A record that holds no play is kept nowhere.
    Event<const std::string &, Copy, bool, const LocalSavingManager::Kept &> OnCopyChosen;
    /// Raised with the record's name when its saved game cannot be opened, which signs the player
    /// out without a word from the platform.
    Event<const std::string &> OnOpenFailed;

    void SaveData(const std::string &name, const SavedRecord &data) override;
    void LoadData(const std::string &name, RecordType type) override;

private:
    void OnSavedGameWritten(SavedGameStatus status, const std::string &name, std::size_t size);
    void OnSavedGameDataRead(SavedGameStatus status, const std::string &data, const SavedGame &game,
                             RecordType type);
    void FailSave(const std::string &name);
    void AnswerWithoutRecord(const std::string &name, RecordType type, bool success);
    /// Answers with whichever of the cloud's record and this device's the game saved last. Copies
    /// that hold no play, and dates that are missing or ahead of this machine's clock, decide
    /// nothing; where the dates cannot tell, the cloud's is used.
    void AnswerWithNewer(const SavedGame &game, RecordType type,
                         const std::shared_ptr<SavedRecord> &record);
};

} // namespace lochos

#pragma once

#include "data/saving/saving_manager.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lochos {

/// A moment on the wall clock, as records and saved games are dated.
using StoredAt = std::chrono::system_clock::time_point;

/// Keeps records in the preference store, and answers before each call returns. Every failure is
/// an error line, so that the player hears of it.
///
/// A damaged text is set aside under another name, and its backup is used if that reads. A text
/// that can be neither read nor set aside is never overwritten, though its backup is used if that
/// reads: saves under its name fail until a load has succeeded. Something that is no stored text at
/// all, such as a folder in its place, is set aside by the next save.
///
/// Beside each record, `<name>.date` tells when the game saved it, and of which text. File times
/// say nothing of play: copies, backups and a wrong clock all change them.
class LocalSavingManager final : public ISavingManager {
public:
    void SaveData(const std::string &name, const SavedRecord &data) override;
    /// At the first start it stores the defaults, and answers with those.
    void LoadData(const std::string &name, RecordType type) override;

    /// Why the last save of the record failed, in the player's language; empty after a save that
    /// succeeded, or before any.
    static std::string FailureOf(const std::string &name);

    /// Where a copy of a record that a start did not take lies.
    struct Kept {
        std::filesystem::path path;
        /// Why it could not be written there.
        std::error_code failure;
    };
    /// How many kept copies of each record stay; older ones go.
    static constexpr int KEPT_COPIES = 5;
    /// Keeps `text`, a copy of the record `name` that a start did not take, as
    /// `kept/<name>.<from>.<date>.<time>` beside the records, where no save or backup overwrites
    /// it. `from` tells whose copy it was. A copy of the same text that is kept already stays the
    /// one.
    static Kept Keep(const std::string &name, std::string_view text, std::string_view from);
    /// The cause of a failed write, in the player's language.
    static std::string CauseOfFailure(std::error_code error);

    /// When the game saved the copy that the last load answered with. Nothing for defaults and for
    /// a text that the game did not save in this form. A record saved before records were dated has
    /// the time of its file, unless that is ahead of this machine's clock.
    std::optional<StoredAt> LoadedCopyStoredAt() const { return _storedAt; }

private:
    std::shared_ptr<SavedRecord> ReadOrRecover(const std::string &name, RecordType type);
    /// With `dated` false the text counts as no play, as defaults do.
    void Store(const std::string &name, const SavedRecord &data, bool dated);

    std::optional<StoredAt> _storedAt;
};

} // namespace lochos

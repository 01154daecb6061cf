#include "data/progress/player_progress.h"

#include "data/saving/record_concepts.h"
#include "data/text/localized_strings.h"
#include "engine/storage/fields.h"

namespace lochos {

static_assert(IResetable<PlayerProgress> && ITempValuesApplyable<PlayerProgress> &&
              ISavable<PlayerProgress> && IMergeable<PlayerProgress> &&
              ILoadedDataApplyable<PlayerProgress>);

void PlayerProgress::Reset() {
    const auto reset = [](std::string_view, IResetable auto &part) { part.Reset(); };
    Fields(*this, reset);
}

void PlayerProgress::UndoSettingsChanges() {
    _score.UndoSettingsChanges();
    _equipment.UndoSettingsChanges();
}

void PlayerProgress::RecordSettings() {
    _score.RecordSettings();
    _equipment.RecordSettings();
}

void PlayerProgress::ApplyLoadedData(const PlayerProgress *data) {
    LogStep("loaded data applying...");
    const PlayerProgress defaults;
    const PlayerProgress &loaded = data ? *data : defaults;
    _flags = loaded._flags;
    _score.ApplyLoadedData(&loaded._score);
    _stats = loaded._stats;
    _stats.RepairMaxMinRanges();
    _skills.ApplyLoadedData(&loaded._skills);
    _equipment = loaded._equipment;
    _squad.ApplyLoadedData(&loaded._squad);
    _level = loaded._level;
    LogStep("loaded data was applyed");
}

void PlayerProgress::Merge(const PlayerProgress &other) {
    LogStep("data merging...");
    _flags.Merge(other._flags);
    _score.Merge(other._score);
    _stats.Merge(other._stats);
    _skills.Merge(other._skills);
    _equipment.Merge(other._equipment);
    _squad.Merge(other._squad);
    _level.Merge(other._level);
    LogStep("data merged");
}

std::string PlayerProgress::ToText() const { return ToJson(*this); }
void PlayerProgress::ReadText(std::string_view text) { FromJson(text, RecordName(), *this); }

void PlayerProgress::ApplyLoaded(const SavedRecord *data) {
    ApplyLoadedData(dynamic_cast<const PlayerProgress *>(data));
}

SavedRecord::Messages PlayerProgress::GetMessages() const {
    return {LocalizedStrings::saving_progress(), LocalizedStrings::loading_progress(),
            "data applying failed"};
}

} // namespace lochos

#pragma once

#include "data/progress/flags.h"
#include "data/progress/player_equipment.h"
#include "data/progress/player_score.h"
#include "data/progress/player_skills.h"
#include "data/progress/player_squad.h"
#include "data/progress/trained_stats.h"
#include "data/saving/saved_record.h"
#include "level/flow/level_info.h"

namespace lochos {

/// All that the player has earned. Loading and resetting put new values into the same seven parts,
/// so a reference to a part, an amount or a trained stat stays good and always shows the live
/// value.
class PlayerProgress final : public SavedRecord {
public:
    PlayerProgress() = default;
    PlayerProgress(const PlayerProgress &) = delete;
    PlayerProgress &operator=(const PlayerProgress &) = delete;

    DSFlags &Flags() { return _flags; }
    DSPlayerScore &Score() { return _score; }
    DSUnitStats &Stats() { return _stats; }
    DSPlayerSkills &Skills() { return _skills; }
    DSPlayerEquipment &GetEquipment() { return _equipment; }
    DSPlayerSquad &GetSquad() { return _squad; }
    LevelInfo &Level() { return _level; }

    void Reset();
    /// Commits the level's pending rewards. They stay pending too, until RecordSettings.
    void UndoSettingsChanges();
    /// Starts an empty set of pending rewards.
    void RecordSettings();
    /// Null stands for the defaults.
    void ApplyLoadedData(const PlayerProgress *data);
    /// Keeps the best of both, but takes the other's squad and level.
    void Merge(const PlayerProgress &other);

    std::string RecordName() const override { return "PlayerProgress"; }
    std::string ToText() const override;

    static void Fields(auto &self, auto &field) {
        field("flags", self._flags);
        field("score", self._score);
        field("stats", self._stats);
        field("skills", self._skills);
        field("equipment", self._equipment);
        field("squad", self._squad);
        field("level", self._level);
    }

private:
    RecordType Type() const override { return MakeRecord<PlayerProgress>; }
    Messages GetMessages() const override;
    void ReadText(std::string_view text) override;
    void ApplyLoaded(const SavedRecord *data) override;

    DSFlags _flags;
    DSPlayerScore _score;
    DSUnitStats _stats;
    DSPlayerSkills _skills;
    DSPlayerEquipment _equipment;
    DSPlayerSquad _squad;
    LevelInfo _level;
};

} // namespace lochos

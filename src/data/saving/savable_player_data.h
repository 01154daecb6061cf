#pragma once

#include "data/progress/player_progress.h"
#include "data/settings/settings.h"

#include <memory>

namespace lochos {

/// The root of all saved data. It makes the requests of its two records look like one: one modal
/// text for the pair, and one event when both have been answered.
class SavablePlayerData : public Object {
public:
    SavablePlayerData();
    SavablePlayerData(const SavablePlayerData &) = delete;
    SavablePlayerData &operator=(const SavablePlayerData &) = delete;

    Event<> OnSaved;
    Event<> OnLoaded;

    /// The same two objects for the life of the root.
    PlayerProgress &GetPlayerProgress() { return _playerProgress; }
    Settings &GetSettings() { return _settings; }

    void Save();
    void Load();
    void Reset();
    /// Merges the progress. Settings are never merged.
    void Merge(const SavablePlayerData &other);
    /// What a save and a load would give: it shares nothing with this root and has no listeners.
    std::shared_ptr<SavablePlayerData> Copy() const;

    static void Fields(auto &self, auto &field) {
        field("playerProgress", self._playerProgress);
        field("settings", self._settings);
    }

private:
    void AwaitBoth(Event<> SavedRecord::*answer, const std::string &modalText, Event<> &done);

    PlayerProgress _playerProgress;
    Settings _settings;
};

} // namespace lochos

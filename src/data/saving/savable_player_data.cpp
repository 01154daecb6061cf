/*
 * Turns the answers of the two records into one for the whole root. Save and Load first call
 * AwaitBoth, which shows one modal text and subscribes to both records, and then start the two
 * requests. The second answer removes the text and raises the root's own event.
 */
#include "data/saving/savable_player_data.h"

#include "data/saving/modal_text.h"
#include "data/saving/record_concepts.h"
#include "engine/storage/fields.h"

namespace lochos {

static_assert(ISavable<SavablePlayerData> && IResetable<SavablePlayerData> &&
              IMergeable<SavablePlayerData> && ICopyabe<SavablePlayerData>);

SavablePlayerData::SavablePlayerData() { _settings.RecordSettings(); }

void SavablePlayerData::Save() {
    // Subscribes before the requests start, because a manager may answer before the call returns,
    // and such an answer would otherwise go uncounted.
    AwaitBoth(&SavedRecord::OnSaved, LocalizedStrings::saving_gata(), OnSaved);
    _playerProgress.Save();
    _settings.Save();
}

void SavablePlayerData::Load() {
    AwaitBoth(&SavedRecord::OnLoaded, LocalizedStrings::loading_data(), OnLoaded);
    _playerProgress.Load();
    _settings.Load();
}

void SavablePlayerData::Reset() {
    _playerProgress.Reset();
    _settings.Reset();
}

void SavablePlayerData::Merge(const SavablePlayerData &other) {
    _playerProgress.Merge(other._playerProgress);
}

std::shared_ptr<SavablePlayerData> SavablePlayerData::Copy() const {
    auto copy = std::make_shared<SavablePlayerData>();
    FromJson(ToJson(*this), "The saved data", *copy);
    return copy;
}

void SavablePlayerData::AwaitBoth(Event<> SavedRecord::*answer, const std::string &modalText,
                                  Event<> &done) {
    // Both subscriptions hold a copy of this lambda, so the counter is shared: it goes 2, 1, 0,
    // whichever record answers first.
    const auto onAnswer = [waiting = std::make_shared<int>(2), text = ModalText(modalText), &done] {
        if (--*waiting > 0)
            return;
        text.Remove();
        done.Raise();
    };
    (_playerProgress.*answer).AddOnce(this, onAnswer);
    (_settings.*answer).AddOnce(this, onAnswer);
}

} // namespace lochos

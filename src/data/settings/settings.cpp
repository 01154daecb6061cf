/*
 * Applies, copies and snapshots the player's settings. Loading, undoing and resetting all go
 * through ApplyLoadedData and differ in the source they give it: a loaded record, the snapshot or
 * null. Graphics and common settings are assigned whole, while the volumes are set one by one, so
 * that their listeners stay and are told.
 */
#include "data/settings/settings.h"

#include "data/saving/record_concepts.h"
#include "engine/core/math.h"
#include "engine/storage/fields.h"

namespace lochos {

static_assert(IResetable<Settings> && ILoadedDataApplyable<Settings> && ISavable<Settings> &&
              ITempValuesApplyable<Settings> && ICopyabe<Settings>);

// A stored 1.7 becomes 1, and -0.2 becomes 0. SetValue does no such clamping.
void AudioSettings::CalledValue::AfterRead() { _value = Clamp01(_value); }

void AudioSettings::ApplyLoadedData(const AudioSettings *data) {
    const AudioSettings loaded = data ? *data : AudioSettings{};
    generalVolume.SetValue(loaded.generalVolume.Value());
    musicVolume.SetValue(loaded.musicVolume.Value());
    fxVolume.SetValue(loaded.fxVolume.Value());
    uiVolume.SetValue(loaded.uiVolume.Value());
}

Settings::Settings(bool resetTemp) {
    if (resetTemp)
        RecordSettings();
}

// Copy drops the old snapshot, so snapshots do not pile up in a chain, each holding the one
// before.
void Settings::RecordSettings() { _temporarySettings = std::make_shared<Settings>(Copy()); }

void Settings::Reset() { ApplyLoadedData(nullptr); }

void Settings::ApplyLoadedData(const Settings *data) {
    // Works on a copy, because `data` may be this object's own snapshot, which a volume listener
    // calling RecordSettings would replace midway.
    const Settings loaded = data ? data->Copy() : Settings{};
    graphixSettings = loaded.graphixSettings;
    audioSettings.ApplyLoadedData(&loaded.audioSettings);
    commonSettings = loaded.commonSettings;
}

Settings Settings::Copy() const {
    Settings copy = *this;
    copy._temporarySettings = nullptr;
    return copy;
}

std::string Settings::ToText() const { return ToJson(*this); }
void Settings::ReadText(std::string_view text) { FromJson(text, RecordName(), *this); }

void Settings::ApplyLoaded(const SavedRecord *data) {
    ApplyLoadedData(dynamic_cast<const Settings *>(data));
}

SavedRecord::Messages Settings::GetMessages() const {
    return {LocalizedStrings::saving_settings(), LocalizedStrings::loading_settings(),
            "data applying failed + "};
}

} // namespace lochos

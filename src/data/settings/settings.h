#pragma once

#include "data/saving/saved_record.h"
#include "data/text/localization.h"
#include "engine/core/color.h"

#include <memory>

namespace lochos {

/// What is drawn over the battle, and in which colours.
struct GraphixSettings {
    bool ShowDamage = true;
    Color DamageToEnemyColor = Colors::BLUE;
    Color DamageToAllyColor = Colors::RED;
    Color FrieldlyDamageColor = Colors::YELLOW;
    bool AllyOutline = true;
    Color AllyOutlineColor = Colors::BLUE;
    bool EnemyOutline = true;
    Color EnemyOutlineColor = Colors::RED;
    bool NeutralOutline = true;
    Color NeutralOutlineColor = Colors::YELLOW;

    void Reset() { *this = {}; }
    GraphixSettings Copy() const { return *this; }

    static void Fields(auto &self, auto &field) {
        field("ShowDamage", self.ShowDamage);
        field("DamageToEnemyColor", self.DamageToEnemyColor);
        field("DamageToAllyColor", self.DamageToAllyColor);
        field("FrieldlyDamageColor", self.FrieldlyDamageColor);
        field("AllyOutline", self.AllyOutline);
        field("AllyOutlineColor", self.AllyOutlineColor);
        field("EnemyOutline", self.EnemyOutline);
        field("EnemyOutlineColor", self.EnemyOutlineColor);
        field("NeutralOutline", self.NeutralOutline);
        field("NeutralOutlineColor", self.NeutralOutlineColor);
    }
};

/// The four volumes, which the sound channels and the volume controls follow.
struct AudioSettings {
    class CalledValue {
    public:
        /// Raised on every set, also when the value stays the same.
        Event<float> OnValueChanged;

        float Value() const { return _value; }
        void SetValue(float value) {
            _value = value;
            OnValueChanged.Raise(value);
        }

        static void Fields(auto &self, auto &field) { field("value", self._value); }
        /// Holds a stored volume to 0..1.
        void AfterRead();

    private:
        float _value = 1;
    };

    CalledValue generalVolume;
    CalledValue musicVolume;
    CalledValue fxVolume;
    CalledValue uiVolume;

    void Reset() { ApplyLoadedData(nullptr); }
    /// Sets each volume. Null stands for the defaults.
    void ApplyLoadedData(const AudioSettings *data);
    /// The copy has no listeners.
    AudioSettings Copy() const { return *this; }

    static void Fields(auto &self, auto &field) {
        field("generalVolume", self.generalVolume);
        field("musicVolume", self.musicVolume);
        field("fxVolume", self.fxVolume);
        field("uiVolume", self.uiVolume);
    }
};

struct CommonSettings {
    LanguageCode language = Localization::ENGLISH;

    void Reset() { *this = {}; }
    CommonSettings Copy() const { return *this; }

    static void Fields(auto &self, auto &field) { field("language", self.language); }
};

/// The player's choices. The settings screen changes them at once; they are then either kept, by
/// taking a new snapshot, or dropped, by going back to the last one.
class Settings final : public SavedRecord {
public:
    Settings() = default;
    /// With a first snapshot, if `resetTemp`.
    explicit Settings(bool resetTemp);

    GraphixSettings graphixSettings;
    AudioSettings audioSettings;
    CommonSettings commonSettings;

    /// The snapshot, or null.
    const Settings *TemporarySettings() const { return _temporarySettings.get(); }
    /// Takes a snapshot. Every load ends with one.
    void RecordSettings();
    /// Goes back to the snapshot, or without one to the defaults.
    void UndoSettingsChanges() { ApplyLoadedData(TemporarySettings()); }

    /// Leaves the snapshot alone.
    void Reset();
    /// Null stands for the defaults.
    void ApplyLoadedData(const Settings *data);
    /// The copy has no snapshot and no listeners.
    Settings Copy() const;

    std::string RecordName() const override { return "Settings"; }
    std::string ToText() const override;

    static void Fields(auto &self, auto &field) {
        field("graphixSettings", self.graphixSettings);
        field("audioSettings", self.audioSettings);
        field("commonSettings", self.commonSettings);
    }

private:
    RecordType Type() const override { return MakeRecord<Settings>; }
    Messages GetMessages() const override;
    void ReadText(std::string_view text) override;
    void ApplyLoaded(const SavedRecord *data) override;
    void FinishLoad() override { RecordSettings(); }

    std::shared_ptr<const Settings> _temporarySettings;
};

} // namespace lochos

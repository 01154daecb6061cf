#pragma once

#include "data/text/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"

#include <string>
#include <vector>

// The settings screen. Every control works at once on the game manager's live records.

namespace lochos {

class Button;
class DialogBox;
class GameManager;
class Label;
class LanguageToggleGUI;
class Slider;
class Toggle;
class VolumeSlider;

class SettingsPanel final : public Component {
public:
    /// Takes the snapshot to which going back returns.
    void RecodrSettings();
    /// Shows the screen, with the settings as they are now to go back to.
    void Open();
};

/// A click brings its section in front of the others.
class ShowSettingsSection final : public Component, public ClickHandler {
public:
    void BringToFront() const;
    void OnPointerClick(const PointerEventData &) override { BringToFront(); }
};

/// Shows a slider's value on the label of its own node.
class SliderValueViewer final : public Component {
public:
    Ref<Slider> slider;

    void OnValChanged(float value) const;

    void OnAwake() override;
    void OnEnable() override;
};

class SettingsAudioSection final : public Component {
public:
    Ref<VolumeSlider> sliderMusicVolume;
    Ref<VolumeSlider> sliderFxVolume;
    Ref<VolumeSlider> sliderUIVolume;
    Ref<VolumeSlider> sliderGeneralVolume;
    Ref<Button> reset;

    void Refresh() const;
    void OnDefaultSetingsButtonClick() const;

    void OnStart() override;
    void OnEnable() override { Refresh(); }

    // Despite their names, these follow every move of their slider.
    static void SliderMusicVolume_OnEndEditValue(float value);
    static void SliderFxVolume_OnEndEditValue(float value);
    static void SliderUIVolume_OnEndEditValue(float value);
    static void SliderGeneralVolume_OnEndEditValue(float value);
};

class SettingsGraphixSection final : public Component {
public:
    Ref<Toggle> showDamageToggle;
    Ref<Toggle> allyOutlineToggle;
    Ref<Toggle> enemyOutlineToggle;
    Ref<Toggle> neutralOutlineToggle;
    Ref<Button> reset;

    void Refresh() const;
    void OnDefaultSetingsButtonClick() const;

    void OnStart() override;
    /// Going back may have changed the record while the screen was closed.
    void OnEnable() override { Refresh(); }

    static void OnShowDamageToggleValChanged(bool on);
    static void OnAllyOutlineToggleValChanged(bool on);
    static void OnEnemyOutlineToggleValChanged(bool on);
    static void OnNeutralOutlineToggleValChanged(bool on);
};

/// The choice of language.
class SettingsCommonSetting final : public Component {
public:
    struct Lang {
        LanguageCode language;
        /// The key of the language's name.
        std::string sourceString;
        Sprite ico;

        /// The language's own name when the table has none for it.
        std::string UserLangString() const;
    };

    std::vector<Lang> AvalableLanguages;
    /// One for each language, and the only children of their parent, in the same order.
    std::vector<Ref<LanguageToggleGUI>> toggles;
    Ref<Button> reset;

    void Refresh() const;
    void OnValChanged(Toggle &sender, bool newVal) const;
    void OnDefaultSetingsButtonClick() const;

    void OnAwake() override;
    void OnEnable() override;
};

/// Buttons that each reset one part of the progress, once the player has said yes to a question
/// that tells what will be lost.
class SettingsProgressSection final : public Component {
public:
    Ref<Button> resetScore;
    Ref<Button> resetStats;
    Ref<Button> resetSkills;
    Ref<Button> resetLevel;
    Ref<Button> resetEquipment;

    void OnStart() override;
    /// The question goes with the screen that asked it.
    void OnDisable() override;

private:
    void Ask(std::string title, std::string text, void (GameManager::*reset)());

    Ref<DialogBox> _asked;
};

} // namespace lochos

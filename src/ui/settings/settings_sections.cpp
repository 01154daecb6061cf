/*
 * Ties the controls of the settings screen to the live settings and the game manager. A changed
 * control writes straight into the record, while Refresh in the audio, graphics and language
 * sections copies the record back onto the controls when the section is enabled or reset. The
 * progress section holds no settings: it asks through the shared dialog box and, on a yes, calls a
 * reset method of the game manager.
 */
#include "ui/settings/settings_sections.h"

#include "data/settings/settings.h"
#include "data/text/language_choosers.h"
#include "data/text/localized_strings.h"
#include "data/text/string_formats.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "level/flow/game_manager.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/sound/volume_controls.h"

namespace lochos {
namespace {

Settings &LiveSettings() { return GameManager::Instance()->GetSettings(); }

void ChooseLanguage(LanguageCode language) {
    LiveSettings().commonSettings.language = language;
    GameManager::Instance()->SetLanguage(language);
}

} // namespace

void SettingsPanel::RecodrSettings() { LiveSettings().RecordSettings(); }

void SettingsPanel::Open() {
    // The snapshot comes first, since the controls write to the live record once they are shown.
    RecodrSettings();
    GetNode().SetActive(true);
}

void ShowSettingsSection::BringToFront() const {
    GetNode().SetSiblingIndex(GetNode().Parent()->ChildCount());
}

void SliderValueViewer::OnValChanged(float value) const {
    GetNode().Require<Label>().SetText(FormatNumber(value, StringFormats::floatNumber));
}

void SliderValueViewer::OnAwake() {
    slider->OnValueChanged.Add(this, &SliderValueViewer::OnValChanged);
}

// Writes the current value without waiting for the slider to move.
void SliderValueViewer::OnEnable() { OnValChanged(slider->Value()); }

void SettingsAudioSection::SliderMusicVolume_OnEndEditValue(float value) {
    // Sound channels subscribe to this value's OnValueChanged, so it goes through SetValue, unlike
    // the plain flags of the graphics section.
    LiveSettings().audioSettings.musicVolume.SetValue(value);
}

void SettingsAudioSection::SliderFxVolume_OnEndEditValue(float value) {
    LiveSettings().audioSettings.fxVolume.SetValue(value);
}

void SettingsAudioSection::SliderUIVolume_OnEndEditValue(float value) {
    LiveSettings().audioSettings.uiVolume.SetValue(value);
}

void SettingsAudioSection::SliderGeneralVolume_OnEndEditValue(float value) {
    LiveSettings().audioSettings.generalVolume.SetValue(value);
}

void SettingsAudioSection::OnStart() {
    sliderMusicVolume->OnValueChanged.Add(this, SliderMusicVolume_OnEndEditValue);
    sliderFxVolume->OnValueChanged.Add(this, SliderFxVolume_OnEndEditValue);
    sliderUIVolume->OnValueChanged.Add(this, SliderUIVolume_OnEndEditValue);
    sliderGeneralVolume->OnValueChanged.Add(this, SliderGeneralVolume_OnEndEditValue);
    reset->OnClick.Add(this, &SettingsAudioSection::OnDefaultSetingsButtonClick);
}

void SettingsAudioSection::Refresh() const {
    const AudioSettings &audio = LiveSettings().audioSettings;
    sliderMusicVolume->SetValue(audio.musicVolume.Value());
    sliderFxVolume->SetValue(audio.fxVolume.Value());
    sliderUIVolume->SetValue(audio.uiVolume.Value());
    sliderGeneralVolume->SetValue(audio.generalVolume.Value());
}

void SettingsAudioSection::OnDefaultSetingsButtonClick() const {
    // Changes the record alone; the sliders get the new values through Refresh.
    LiveSettings().audioSettings.Reset();
    Refresh();
}

void SettingsGraphixSection::OnShowDamageToggleValChanged(bool on) {
    LiveSettings().graphixSettings.ShowDamage = on;
}

void SettingsGraphixSection::OnAllyOutlineToggleValChanged(bool on) {
    LiveSettings().graphixSettings.AllyOutline = on;
}

void SettingsGraphixSection::OnEnemyOutlineToggleValChanged(bool on) {
    LiveSettings().graphixSettings.EnemyOutline = on;
}

void SettingsGraphixSection::OnNeutralOutlineToggleValChanged(bool on) {
    LiveSettings().graphixSettings.NeutralOutline = on;
}

void SettingsGraphixSection::OnStart() {
    showDamageToggle->OnValueChanged.Add(this, OnShowDamageToggleValChanged);
    allyOutlineToggle->OnValueChanged.Add(this, OnAllyOutlineToggleValChanged);
    enemyOutlineToggle->OnValueChanged.Add(this, OnEnemyOutlineToggleValChanged);
    neutralOutlineToggle->OnValueChanged.Add(this, OnNeutralOutlineToggleValChanged);
    reset->OnClick.Add(this, &SettingsGraphixSection::OnDefaultSetingsButtonClick);
}

void SettingsGraphixSection::Refresh() const {
    const GraphixSettings &graphics = LiveSettings().graphixSettings;
    showDamageToggle->SetOn(graphics.ShowDamage);
    allyOutlineToggle->SetOn(graphics.AllyOutline);
    enemyOutlineToggle->SetOn(graphics.EnemyOutline);
    neutralOutlineToggle->SetOn(graphics.NeutralOutline);
}

void SettingsGraphixSection::OnDefaultSetingsButtonClick() const {
    LiveSettings().graphixSettings.Reset();
    Refresh();
}

std::string SettingsCommonSetting::Lang::UserLangString() const {
    // A key absent from the table yields the text of missing_string, so comparing with it detects
    // the gap, and LanguageName then supplies the name from the code.
    const std::string &name = Localization::GetString(sourceString);
    if (name != LocalizedStrings::missing_string())
        return name;
    return std::string(LanguageName(language));
}

void SettingsCommonSetting::OnAwake() {
    // Subscribed on waking, ahead of OnEnable, so that the SetOn of the first Refresh already
    // reaches OnValChanged.
    for (LanguageToggleGUI *toggle : toggles)
        toggle->OnValCh.Add(this, &SettingsCommonSetting::OnValChanged);
    reset->OnClick.Add(this, &SettingsCommonSetting::OnDefaultSetingsButtonClick);
}

void SettingsCommonSetting::OnEnable() {
    // Toggles and languages pair up by index. `at` throws when there are more toggles than
    // languages, which also guards the unchecked index that follows it.
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->SetText(AvalableLanguages.at(i).UserLangString());
        toggles[i]->SetIco(AvalableLanguages[i].ico);
    }
    Refresh();
}

void SettingsCommonSetting::Refresh() const {
    const LanguageCode language = LiveSettings().commonSettings.language;
    // The position in the list picks the toggle: the third language turns on toggles[2]. A
    // language missing from the list leaves the toggles as they are. Just the chosen toggle is set
    // here; OnValChanged switches the others off.
    const auto found = std::ranges::find(AvalableLanguages, language, &Lang::language);
    if (found != AvalableLanguages.end())
        toggles.at(found - AvalableLanguages.begin())->GetToggle().SetOn(true);
}

void SettingsCommonSetting::OnValChanged(Toggle &sender, bool newVal) const {
    // Switching the others off below reports back here with false; returning keeps that from
    // choosing a language.
    if (!newVal)
        return;
    for (const LanguageToggleGUI *toggle : toggles)
        if (&toggle->GetToggle() != &sender)
            toggle->GetToggle().SetOn(false);
    // The sender's place among its siblings is the index: the third child has index 2 and picks
    // the third language. An extra child before the toggles would shift the choice, and an index
    // past the list throws.
    ChooseLanguage(AvalableLanguages.at(sender.GetNode().SiblingIndex()).language);
}

void SettingsCommonSetting::OnDefaultSetingsButtonClick() const {
    // Recorded before Refresh, which reads the record to find the toggle to turn on.
    ChooseLanguage(Localization::RUSSIAN);
    Refresh();
}

void SettingsProgressSection::OnStart() {
    using Texts = LocalizedStrings;
    // The texts are passed as functions and called at the click, so they follow a language chosen
    // after OnStart.
    const auto askOn = [this](Button &button, const std::string &(*title)(),
                              const std::string &(*text)(), void (GameManager::*reset)()) {
        // Captures by copy, because the parameters of askOn are gone by the time of a click.
        button.OnClick.Add(this, [=, this] { Ask(title(), text(), reset); });
    };
    askOn(*resetScore, &Texts::reset_score_title, &Texts::reset_score_assert,
          &GameManager::ResetScore);
    askOn(*resetStats, &Texts::reset_stats_title, &Texts::reset_stats_assert,
          &GameManager::ResetStats);
    askOn(*resetSkills, &Texts::reset_skills_title, &Texts::reset_skills_assert,
          &GameManager::ResetSkills);
    askOn(*resetLevel, &Texts::reset_level_title, &Texts::reset_level_assert,
          &GameManager::ResetLevel);
    askOn(*resetEquipment, &Texts::reset_equipment_title, &Texts::reset_equipment_assert,
          &GameManager::ResetAllowedEquipment);
}

void SettingsProgressSection::Ask(std::string title, std::string text,
                                  void (GameManager::*reset)()) {
    DialogBox &dialog = *DialogBox::Instance();
    // Kept so that OnDisable can find the question again.
    _asked = &dialog;
    dialog.SetTitle(std::move(title))
        .SetText(std::move(text), false)
        .AddButton(LocalizedStrings::yes(),
                   [reset] {
                       (GameManager::Instance()->*reset)();
                       DialogBox::Instance()->Hide();
                   })
        .AddCancelButton(LocalizedStrings::no())
        .Show(this);
}

void SettingsProgressSection::OnDisable() {
    // The box is shared, so by now it may be closed or show another owner's question; then it is
    // left alone. `_asked` is empty if nothing was asked yet.
    if (_asked && _asked->Showned() && _asked->Owner() == this)
        _asked->Hide();
}

} // namespace lochos

/*
 * Connects the language pictures, buttons and list entries to the UI. A button subscribes once at
 * its start and hands its language to the game manager; a list entry listens to its toggle only
 * while enabled and raises the change again through OnValCh, together with the toggle. Images and
 * labels are optional and are tested before use.
 */
#include "data/text/language_choosers.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "level/flow/game_manager.h"

namespace lochos {

void SelectLanguageFirstTime::OnAwake() {
    _instance = this;
    GetNode().SetActive(false);
}

void LanguageEmblem::ShowPictures() const {
    if (image)
        image->SetSprite(ico);
    if (mask)
        mask->SetSprite(maskImage);
}

void SetLanguageButton::OnStart() {
    GetNode().Require<Button>().OnClick.Add(this, &SetLanguageButton::OnClick);
    Init();
}

void SetLanguageButton::Init() const {
    if (txtMesh)
        txtMesh->SetText(LanguageName(language));
    ShowPictures();
}

void SetLanguageButton::OnClick() const { GameManager::Instance()->SetLanguage(language); }

Toggle &LanguageToggleGUI::GetToggle() const { return GetNode().Require<Toggle>(); }

void LanguageToggleGUI::SetIco(Sprite sprite) {
    ico = sprite;
    if (image)
        image->SetSprite(ico);
}

void LanguageToggleGUI::SetText(std::string_view caption) const {
    if (text)
        text->SetText(caption);
}

// OnDisable takes this handler off again, so a node that is enabled twice does not report a change
// twice.
void LanguageToggleGUI::OnEnable() {
    GetToggle().OnValueChanged.Add(this, &LanguageToggleGUI::ValChanged);
}

void LanguageToggleGUI::OnDisable() {
    if (Toggle *toggle = GetNode().Get<Toggle>())
        toggle->OnValueChanged.Remove(this);
}

} // namespace lochos

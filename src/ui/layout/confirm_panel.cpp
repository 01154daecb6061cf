/*
 * Asks a yes-or-no question through one shared panel, which others reach by Instance once it has
 * awoken. Each Show replaces the texts and the stored answer; yes runs that answer if there is
 * one, and no just hides the panel.
 */
#include "ui/layout/confirm_panel.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace lochos {

void ConfirmPanel::OnAwake() {
    _instance = this;
    SetShown(false);
    buttonYes->OnClick.Add(this, &ConfirmPanel::OnPresYes);
    buttonNo->OnClick.Add(this, &ConfirmPanel::OnPresNo);
    GetRect().SetAnchoredPosition({0, 0});
}

void ConfirmPanel::Show(std::string_view headerText, std::string_view infoText,
                        std::function<void()> onPressYes) {
    header->SetText(headerText);
    info->SetText(infoText);
    OnYes = std::move(onPressYes);
    SetShown(true);
}

void ConfirmPanel::OnPresYes() {
    // A copy, since the answer may ask another question.
    if (const auto answer = OnYes)
        answer();
    SetShown(false);
}

void ConfirmPanel::SetShown(bool shown) { GetNode().Require<CanvasGroup>().SetShown(shown); }

} // namespace lochos

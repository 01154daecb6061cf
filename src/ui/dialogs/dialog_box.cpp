/*
 * Runs the one dialog that callers share. The setters only collect content in dialogData; Show
 * copies it to the labels, buttons and icon and then empties it, so each dialog is described
 * afresh. Hide moves the dialog back to its starting place and also resets the content. Callers
 * that hide to be sure must therefore do so before they fill in the next dialog.
 */
#include "ui/dialogs/dialog_box.h"

#include "data/text/localized_strings.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "ui/dialogs/main_canvases.h"
#include "ui/sound/sound_manager.h"

namespace lochos {

DialogBox *DialogBox::Instance() {
    // Nothing here assigns the instance: OnAwake does, while the template is being instantiated.
    if (!instance) {
        Node &canvas = Ref(MainCanvases::DialogsInstance())->GetNode();
        Node &dialog = Resources::Get().LoadTemplate(TEMPLATE_PATH).Instantiate(&canvas);
        // The canvas's last child stays above the dialog.
        dialog.SetSiblingIndex(canvas.ChildCount() - 2);
    }
    return instance;
}

void DialogBox::OnAwake() {
    instance = this;
    // Read before Hide, which moves the dialog to this position.
    startPosition = GetNode().Require<UiRect>().AnchoredPosition();
    Hide();
}

// After this the title and text hold the localised strings, so the default ones of the component
// are used only when a dialog follows another Show without a Hide between them.
void DialogBox::DialogData::Reset() {
    Icon = {};
    Title = LocalizedStrings::title();
    Text = LocalizedStrings::text();
    IsTextScrolable = true;
    ButtonsData.clear();
    CancelButtonData.reset();
}

void DialogBox::Show(Vec2 positionOnScreen, const Object *owner) {
    title->SetText(dialogData.Title.value_or(defaultTitle));
    title->SetColor(dialogData.TitleColor.value_or(defaultTitleColor));
    ShowText();

    // Removed at once, so that the child count starts from 0 and the first button is named
    // "DialogButton1".
    buttonsPanel->DestroyChildrenImmediate();
    for (const ButtonData &button : dialogData.ButtonsData)
        ShowButton(button, "DialogButton" + std::to_string(buttonsPanel->ChildCount() + 1));
    if (dialogData.CancelButtonData)
        ShowButton(*dialogData.CancelButtonData, "DialogCancel");

    icon->SetSprite(dialogData.Icon);
    iconContent->SetActive(static_cast<bool>(dialogData.Icon));

    UiRect &rect = GetNode().Require<UiRect>();
    rect.SetSizeDelta({dialogData.Wifth.value_or(0), dialogData.Height.value_or(0)});
    rect.SetAnchoredPosition(positionOnScreen);
    GetNode().Require<CanvasGroup>().SetShown(true);
    _owner = owner;
    // A dialog that takes another's place on the screen opens nothing.
    if (!std::exchange(_shown, true))
        SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::windowOpen);
    // Clears the colours and sizes too, which Reset would keep, so that none of them carries over
    // to the next dialog.
    dialogData = {};
}

void DialogBox::ShowText() {
    const bool scrolls = dialogData.IsTextScrolable;
    (scrolls ? unscrolableText : scrolableText)->SetText(defaultText);
    Label &label = *(scrolls ? scrolableText : unscrolableText);
    label.SetText(dialogData.Text.value_or(defaultText));
    label.SetColor(dialogData.TextColor.value_or(defaultTextColor));
    scrolableTextContent->SetActive(scrolls);
    unscrolableTextContent->SetActive(!scrolls);
    // The dialog is reused, so without this a new text would open where the last one was scrolled
    // to.
    if (auto *area = scrolableTextContent->Get<ScrollArea>())
        area->SetOffset(0);
}

void DialogBox::ShowButton(const ButtonData &data, std::string name) {
    Node &button = originalButton.Instantiate(buttonsPanel);
    button.SetName(std::move(name));
    button.Child(0).Require<Label>().SetText(data.Text);
    // A button without an action is still shown, but has no handler from here.
    if (data.Action)
        button.Require<Button>().OnClick.Add(this, data.Action);
    // Tests whether a height was given, not its value, so a height of 0 is applied too.
    if (dialogData.PrefButtonHeight)
        button.GetOrAdd<LayoutElement>().EditRules().preferredHeight = dialogData.PrefButtonHeight;
}

// Leaves the owner as it was, and drops any buttons, text and icon already set for the next
// dialog.
void DialogBox::Hide() {
    GetNode().Require<UiRect>().SetAnchoredPosition(startPosition);
    GetNode().Require<CanvasGroup>().SetShown(false);
    dialogData.Reset();
    // Hiding it when it is not shown, as it is made and as callers do to be sure it is gone, is
    // silent.
    if (std::exchange(_shown, false))
        SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::windowClosed);
}

IDialogBox &DialogBox::SetSize(std::optional<float> width, std::optional<float> height) {
    dialogData.Wifth = width;
    dialogData.Height = height;
    return *this;
}

IDialogBox &DialogBox::SetTitle(std::string text) {
    dialogData.Title = std::move(text);
    return *this;
}

IDialogBox &DialogBox::SetTitleColor(Color color) {
    dialogData.TitleColor = color;
    return *this;
}

IDialogBox &DialogBox::SetText(std::string text, bool isScrolable) {
    dialogData.Text = std::move(text);
    dialogData.IsTextScrolable = isScrolable;
    return *this;
}

IDialogBox &DialogBox::SetTextColor(Color color) {
    dialogData.TextColor = color;
    return *this;
}

IDialogBox &DialogBox::AddButton(std::string text, std::function<void()> action) {
    dialogData.ButtonsData.push_back({std::move(text), std::move(action)});
    return *this;
}

IDialogBox &DialogBox::AddCancelButton(std::string text) {
    // Kept apart from the other buttons so that Show can add it after them. A second call replaces
    // the first.
    dialogData.CancelButtonData = {std::move(text), [this] { Hide(); }};
    return *this;
}

IDialogBox &DialogBox::SetPrefButtonHeight(float prefHeight) {
    dialogData.PrefButtonHeight = prefHeight;
    return *this;
}

IDialogBox &DialogBox::SetIcon(Sprite sprite) {
    dialogData.Icon = sprite;
    return *this;
}

} // namespace lochos

/*
 * Fills two small widgets: a line whose click hands its icon, name and description to the tips
 * panel, and a caption with a row of marks.
 */
#include "ui/dialogs/stats_block.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/dialogs/tips_panel.h"

namespace lochos {

void StatsBlock::SetName(std::string text) {
    name = std::move(text);
    // The full name is kept even when the label is left blank, as the tip still needs it.
    Name->SetText(DisplayName ? name : std::string_view());
}

void StatsBlock::SetValue(std::string_view text, bool positive) {
    Value->SetColor(positive ? positiveValueColor : negativeValueColor);
    Value->SetText(text);
}

void StatsBlock::SetIcon(Sprite sprite) {
    if (!icon)
        return;
    if (DisplayIcon)
        icon->SetSprite(sprite);
    icon->GetNode().SetActive(DisplayIcon);
}

void StatsBlock::OnPointerClick(const PointerEventData &) {
    TipsPanel::Instance()->Show(
        {.icon = icon ? icon->GetSprite() : Sprite(), .name = name, .desc = desc},
        GetNode().Position());
}

void StatsIcon::SetText(std::string_view text) {
    if (txtmesh)
        txtmesh->SetText(text);
    initiated = true;
}

void StatsIcon::SetDiaplayCount(int count) {
    // A count of 2 shows the images at 0 and 1; zero or less hides them all.
    for (int i = 0; i < std::ssize(images); ++i)
        if (images[i])
            images[i]->GetNode().SetActive(i < count);
}

void StatsIcon::OnStart() {
    // A text set before the start must not be overwritten by editorText.
    if (txtmesh && !initiated)
        txtmesh->SetText(editorText);
    for (Image *image : images)
        if (image)
            image->SetSprite(sprite);
}

} // namespace lochos

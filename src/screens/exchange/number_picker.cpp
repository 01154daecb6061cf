/*
 * Lets the player type an amount for a converter. A click opens the shared dialog with a callback
 * to Apply, and confirming passes it the text. Apply parses that, sets the side of the converter
 * it was typed for, then limits the amount to the player's gold.
 */
#include "screens/exchange/number_picker.h"

#include "data/progress/player_progress.h"
#include "data/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "screens/exchange/number_converter.h"
#include "screens/live_records.h"

#include <charconv>

namespace lochos {

void NumberPickerDialogBox::OnAwake() {
    _instance = this;
    ok->OnClick.Add(this, &NumberPickerDialogBox::Confirm);
    inField->OnSubmit.Add(this, &NumberPickerDialogBox::Confirm);
    cancel->OnClick.Add(this, &NumberPickerDialogBox::Hide);
    Hide();
}

void NumberPickerDialogBox::Show(std::string_view titleText, std::string_view messageText,
                                 Callback onOk, TextField::ContentType contentType) {
    title->SetText(titleText);
    message->SetText(messageText);
    message->GetNode().SetActive(!messageText.empty());
    onClickOk = std::move(onOk);
    inField->contentType = contentType;
    inField->Focus();
    GetNode().Require<CanvasGroup>().SetShown(true);
}

void NumberPickerDialogBox::Hide() const {
    inField->Blur();
    inField->SetText({});
    GetNode().Require<CanvasGroup>().SetShown(false);
}

// The callback comes before Hide, which empties the field.
void NumberPickerDialogBox::Confirm() const {
    if (onClickOk)
        onClickOk(inField->Text());
    Hide();
}

void CallConverterNumberPicker::OnPointerClick(const PointerEventData & /*event*/) {
    // The table of texts has no key for this title.
    const bool russian = Localization::CurrentLanguage() == Localization::RUSSIAN;
    NumberPickerDialogBox::Instance()->Show(
        russian ? "Введите желаемую суму" : "Enter the amount", {},
        [self = Ref(this)](const std::string &text) { self->Apply(text); },
        TextField::ContentType::IntegerNumber);
}

void CallConverterNumberPicker::Apply(const std::string &text) const {
    constexpr double LARGEST = 2147483648.0;
    double typed = 0;
    const char *last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, typed);
    // The whole text must be a number: "12a" stops early and is refused, as is an empty text.
    // from_chars also reads "nan", which the clamp could not bring into range.
    if (error != std::errc() || end != last || std::isnan(typed))
        return;

    const auto amount = static_cast<float>(std::clamp(typed, 0.0, LARGEST));
    if (type == Type::INPUT_VALUE)
        converter->SetInputValue(amount);
    else
        converter->SetOutputValue(amount);

    // Read before SetMaxValues, which takes the amount back to 0. With 120.5 gold and 500 typed,
    // the range first widens to 500, then shrinks to 120.5, and 120 is set again, less any part of
    // a step.
    const float gold = LiveProgress().Score().gold.Value();
    const float affordable = std::min(converter->InputValue(), std::floor(gold));
    converter->SetMaxValues(0, gold);
    converter->SetInputValue(affordable);
}

} // namespace lochos

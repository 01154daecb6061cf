/*
 * Edits a line of text from the frame's typed input while the field has the focus. OnFrame first
 * decides whether the focus stays, then feeds characters through Type and Accepts and handles
 * Backspace and Enter, and last places the caret. Edits end in SetText, which updates the label
 * and raises the event.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text.h"

#include <algorithm>

namespace lochos {
namespace {

constexpr double BLINK_SECONDS = 1;

// Shared by all fields, so focusing one takes the keyboard from another.
Ref<TextField> focused;

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// Removes bytes from the end up to and including one that begins a character, so both bytes of a
// Cyrillic letter go together.
std::string WithoutLastCharacter(std::string text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (BeginsCharacter(last))
            break;
    }
    return text;
}

} // namespace

// Neither the character limit nor the content type is checked here; they apply to typing alone.
void TextField::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    // Restarts the blink, so the caret is lit right after an edit.
    _lastEdit = Time::RealNow();
    if (label)
        label->SetText(_text);
    OnValueChanged.Raise(_text);
}

bool TextField::HasFocus() const { return focused == this; }

void TextField::Focus() {
    focused = this;
    _lastEdit = Time::RealNow();
}

void TextField::Blur() {
    if (HasFocus())
        focused = nullptr;
}

bool TextField::Accepts(std::string_view text, char32_t character) const {
    if (std::ranges::count_if(text, BeginsCharacter) >= characterLimit)
        return false;
    if (contentType == ContentType::Standard)
        return character >= U' ';
    if (character == U'.')
        return contentType == ContentType::DecimalNumber &&
               text.find('.') == std::string_view::npos;
    // A minus may only come first. A lone "-" passes, as does a lone "." in a decimal field, so a
    // listener must expect text that is not yet a number.
    return character == U'-' ? text.empty() : character >= U'0' && character <= U'9';
}

void TextField::Type(std::string_view typed) {
    std::string text = _text;
    while (!typed.empty()) {
        const std::string_view before = typed;
        // Each character is judged against the text with those before it already added, and the
        // whole batch raises at most one change.
        if (Accepts(text, TakeCharacter(typed)))
            text += before.substr(0, before.size() - typed.size());
    }
    SetText(std::move(text));
}

void TextField::OnFrame() {
    const auto began = [](const Touch &touch) { return touch.phase == TouchPhase::Began; };
    if (HasFocus() && GetState() != State::Pressed &&
        (!IsUsable() || std::ranges::any_of(Input::Pointers(), began)))
        Blur();

    for (const auto &input : Input::Typed()) {
        // Checked for each input, since Enter or a handler may give up the focus midway.
        if (!HasFocus())
            break;
        if (const auto *typed = std::get_if<TextInput>(&input)) {
            Type(typed->text);
        } else if (std::get<KeyInput>(input).key == Key::Backspace) {
            SetText(WithoutLastCharacter(_text));
        } else if (std::get<KeyInput>(input).key == Key::Enter) {
            // The focus goes first, so that a handler of OnSubmit can take it again.
            Blur();
            OnSubmit.Raise();
        }
    }
    ShowCaret();
}

void TextField::ShowCaret() {
    if (!caret || !label)
        return;
    const bool lit =
        HasFocus() && std::fmod(Time::RealNow() - _lastEdit, BLINK_SECONDS) < BLINK_SECONDS / 2;
    if (caret->GetNode().IsActive() != lit)
        caret->GetNode().SetActive(lit);
    if (lit)
        caret->SetAnchoredPosition({label->ShownSize().x, 0});
}

void TextField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void TextField::OnPointerDown(const PointerEventData &event) {
    Control::OnPointerDown(event);
    if (IsUsable())
        Focus();
}

} // namespace lochos

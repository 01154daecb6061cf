#pragma once

#include "engine/ui/control.h"

#include <string>
#include <string_view>

namespace lochos {

class Label;

/// One line of typed text. A press on it takes the keyboard; Enter or a press elsewhere gives it
/// up.
class TextField final : public Control {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    /// Which characters may be typed.
    ContentType contentType = ContentType::Standard;
    int characterLimit = 64;
    /// Shows the text. It must be aligned left, with its pivot at its left edge.
    Ref<Label> label;
    /// Blinks after the text: a child of the label, anchored at its left edge.
    Ref<UiRect> caret;

    Event<const std::string &> OnValueChanged;
    /// Enter was pressed.
    Event<> OnSubmit;

    const std::string &Text() const { return _text; }
    void SetText(std::string text);

    bool HasFocus() const;
    void Focus();
    void Blur();

    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData &event) override;

private:
    void Type(std::string_view typed);
    bool Accepts(std::string_view text, char32_t character) const;
    void ShowCaret();

    std::string _text;
    double _lastEdit = 0;
};

} // namespace lochos

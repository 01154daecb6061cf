#pragma once

#include "engine/ui/text_field.h"

#include <functional>

namespace lochos {

class NumberConverter;

/// The scene's one dialog for typing a number. Its node needs a CanvasGroup.
class NumberPickerDialogBox final : public Component {
public:
    using Callback = std::function<void(const std::string &text)>;

    Ref<Label> title;
    Ref<Label> message;
    Ref<TextField> inField;
    Ref<Button> ok;
    Ref<Button> cancel;

    static NumberPickerDialogBox *Instance() { return _instance; }

    void Show(std::string_view titleText, std::string_view messageText, Callback onOk,
              TextField::ContentType contentType);
    void Hide() const;

    void OnAwake() override;

private:
    void Confirm() const;

    static inline Ref<NumberPickerDialogBox> _instance;

    Callback onClickOk;
};

/// A click on its node lets the player type one of a converter's amounts, up to what the player's
/// gold covers.
class CallConverterNumberPicker final : public Component, public ClickHandler {
public:
    enum class Type { INPUT_VALUE, OUTPUT_VALUE };

    Type type = Type::INPUT_VALUE;
    Ref<NumberConverter> converter;

    void OnPointerClick(const PointerEventData &event) override;

private:
    /// A text that is no number changes nothing.
    void Apply(const std::string &text) const;
};

} // namespace lochos

#pragma once

#include "engine/ui/ui_rect.h"

#include <functional>
#include <string_view>

namespace lochos {

class Button;
class Label;

/// A plain question with a yes and a no, on a node with a canvas group. It starts hidden.
class ConfirmPanel final : public UiComponent {
public:
    Ref<Label> header;
    Ref<Label> info;
    Ref<Button> buttonYes;
    Ref<Button> buttonNo;

    static ConfirmPanel *Instance() { return _instance; }

    /// `onPressYes` may be empty.
    void Show(std::string_view headerText, std::string_view infoText,
              std::function<void()> onPressYes);
    void OnPresYes();
    void OnPresNo() { SetShown(false); }

    void OnAwake() override;

private:
    void SetShown(bool shown);

    static inline Ref<ConfirmPanel> _instance;

    std::function<void()> OnYes;
};

} // namespace lochos

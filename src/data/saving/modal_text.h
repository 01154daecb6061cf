#pragma once

#include "ui/dialogs/modal_info_panel.h"

#include <string>

namespace lochos {

/// The line that one request shows until it is answered. It keeps its own copy of the text, as the
/// language may change meanwhile.
class ModalText {
public:
    explicit ModalText(std::string text)
        : _text(std::move(text)), _panel(ModalInfoPanel::Instance()) {
        if (_panel)
            _panel->Add(_text);
    }

    void Remove() const {
        if (_panel)
            _panel->Remove(_text);
    }

private:
    std::string _text;
    Ref<ModalInfoPanel> _panel;
};

} // namespace lochos

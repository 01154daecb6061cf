#pragma once

#include "engine/scene/component.h"

#include <string>

namespace lochos {

class Label;

/// Shows the text of a key in a label, and shows it again when the language changes.
class LocalizationByEditor final : public Component {
public:
    explicit LocalizationByEditor(std::string key = {}) : stringResourceName(std::move(key)) {}

    /// Unset means the label on the same node.
    Ref<Label> text;
    std::string stringResourceName;

    const std::string &ResourceName() const { return stringResourceName; }
    /// The label changes only with the next ReloadText.
    void SetResourceName(std::string key) { stringResourceName = std::move(key); }
    void ReloadText();

    void OnEnable() override { ReloadText(); }
    void OnStart() override { ReloadText(); }
};

} // namespace lochos

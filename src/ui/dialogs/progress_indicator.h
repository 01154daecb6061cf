#pragma once

#include "engine/scene/component.h"

#include <string>

namespace lochos {

class Image;
class Label;

/// A progress bar with a caption and a percentage.
class ProgressIndicator final : public Component {
public:
    static ProgressIndicator *Instance() { return _instance; }

    Ref<Image> image;
    Ref<Label> nameText;
    Ref<Label> valueText;

    /// From 0 to 1.
    float Value() const;
    void SetValue(float value);
    const std::string &Name() const;
    void SetName(std::string_view name);

    void OnAwake() override { _instance = this; }

private:
    static inline Ref<ProgressIndicator> _instance;
};

} // namespace lochos

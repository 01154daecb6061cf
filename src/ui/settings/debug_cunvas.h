#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace lochos {

class Label;

/// Labels that show the frame rate and the game manager's state to testers. The first overlay to
/// wake outlives its scene; later ones go. Any label may be missing.
class DebugCunvas final : public Component {
public:
    enum class ClockType { SCALED_TIME, REAL_TIME };

    /// Whether it starts refreshing when it wakes.
    bool update = true;
    Ref<Label> fpsText;
    /// Shows the kind of ground.
    Ref<Label> fpsScaledText;
    Ref<Label> levelText;
    Ref<Label> wholeLevelText;
    Ref<Label> timescaleText;
    Ref<Label> savingManagerText;
    /// Shows the screen's density.
    Ref<Label> text;
    Ref<Label> scene;

    void Init();

    void OnAwake() override;

private:
    /// Writes the line into the label once in each period, for as long as there is a label.
    static Routine Refresh(Ref<Label> label, float period, std::string (*line)(),
                           ClockType clock = ClockType::REAL_TIME);

    static inline Ref<DebugCunvas> instance;
};

} // namespace lochos

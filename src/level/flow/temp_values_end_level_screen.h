#pragma once

#include "engine/scene/component.h"

namespace lochos {

class AllowedEquipmantPanel;
class CanvasGroup;
class Label;
class ScorePanel;

/// The results of a level that was won: the money and experience that it brought, and the equipment
/// found in it. Once the screen has faded in, they are the player's. Its node needs a CanvasGroup.
class TempValuesEndLevelScreen final : public Component {
public:
    Ref<ScorePanel> score;
    Ref<AllowedEquipmantPanel> equipment;
    Ref<Label> textEquipmantTooltip;

    static TempValuesEndLevelScreen *Instance() { return _instance; }

    /// Pauses the game for the rest of the level.
    void Show();

    void OnAwake() override;
    void OnFrame() override;

private:
    void SetPanelsActive(bool active);

    static inline Ref<TempValuesEndLevelScreen> _instance;

    Ref<CanvasGroup> cg;
    bool _shown = false;
};

} // namespace lochos

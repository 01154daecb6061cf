#pragma once

#include "engine/core/color.h"
#include "engine/scene/template.h"

#include <optional>
#include <string_view>
#include <vector>

namespace lochos {

class WorldText;

/// What a floating text does differently from the controller's defaults.
struct PopUpTextOptions {
    std::optional<float> lifetime = {};
    /// In world units a second.
    std::optional<Vec2> screenFloatSpeed = {};
    std::optional<Color> startColor = {};
    std::optional<Color> endColor = {};
    /// Above 100 it is drawn over the interface.
    int sortingOrder = 0;
    /// In the text's own units. Without one, the text keeps its size on the screen at any zoom.
    std::optional<float> fontSize = {};
    /// The em in world units, in place of `fontSize`: the size of a label of some canvas.
    std::optional<float> worldEm = {};
};

/// Short texts in the world that drift, change colour and vanish. Their nodes are pooled. A text
/// that would cover another one that is still shown starts above it instead, so that damage taken
/// at once in one place stays readable.
class PopUpTextController final : public Component {
public:
    static PopUpTextController *Instance() { return _instance; }

    /// Templates with a WorldText; the first is used.
    std::vector<Template> textOrigin;
    Vec2 floatSpeed{0, 2};
    float textLifeTime = 1;
    Color startColor = Colors::GREEN;
    Color endColor = Colors::RED;
    /// Whether the texts age in game time, or in real time.
    bool ScaledDeltaTime = true;

    void AddTextLabel(std::string_view text, Vec2 worldPosition,
                      const PopUpTextOptions &options = {});

    void OnAwake() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    struct PopUpTextProperties {
        Color GetColor() const {
            return Lerp(endColor, startColor, lifetime > 0 ? RemainingLifetime / lifetime : 1);
        }

        Vec2 Position;
        float RemainingLifetime;
        Vec2 Speed;
        Color startColor;
        Color endColor;
        float lifetime;
        std::optional<float> FontSize;
    };
    struct Item {
        void Show() const;

        PopUpTextProperties properties;
        Ref<WorldText> textUI;
    };

    /// Raises a new text above those it would cover.
    void StandApart(Item &item) const;
    WorldText &GetText(std::size_t index = 0);
    void GiveBackText(WorldText &text);

    static inline Ref<PopUpTextController> _instance;

    std::vector<Item> textes;
    std::vector<Ref<WorldText>> pool;
};

} // namespace lochos

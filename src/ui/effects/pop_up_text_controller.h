#pragma once

#include "engine/core/app_static.h"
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

/// Something shown over the field that floating texts keep clear of, such as a squad's plate.
class TextsKeepOff {
public:
    static const std::vector<const TextsKeepOff *> &All() { return *_all; }

    /// Where it covers the field in this frame, or may come to as it moves; nothing while it is
    /// hidden.
    virtual std::optional<Rect> Covers() const = 0;

protected:
    TextsKeepOff() = default;
    TextsKeepOff(const TextsKeepOff &) = delete;
    TextsKeepOff &operator=(const TextsKeepOff &) = delete;
    virtual ~TextsKeepOff() = default;

    void StartKeepingTextsOff() { _all->push_back(this); }
    void StopKeepingTextsOff() { std::erase(*_all, this); }

private:
    static inline AppStatic<std::vector<const TextsKeepOff *>> _all;
};

/// Short texts in the world that drift, change colour and vanish. Their nodes are pooled. A text
/// keeps a gap from every other one, beside it as well as above it, so that damage taken at once
/// in one place stays readable: one that would come too near an older one starts above it instead.
/// Texts keep clear of whatever keeps them off, too: one that rises into a plate stops under it,
/// and one that a plate comes over is put out from under it.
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

    /// Puts out of the way those texts that something that keeps them off has come over since they
    /// last moved; for those that move after the texts in a frame.
    void KeepClear();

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
        /// Hemmed in, it is not shown.
        bool hidden = false;
    };
    struct Item {
        void Show() const;

        PopUpTextProperties properties;
        Ref<WorldText> textUI;
    };

    struct Obstacle {
        Rect rect;
        /// What the text keeps from it.
        float gap;
        /// Another text, and not something that keeps texts off.
        bool text;
    };

    /// Raises a new text above those it would cover, and puts it out from under what keeps texts
    /// off.
    void StandApart(Item &item) const;
    /// Where the text would cover the field, standing there.
    static Rect RectAt(const Item &item, Vec2 position);
    /// Calls `visit` with each thing that the text would come too near, standing there, until it
    /// returns false: what keeps texts off, and the texts before it in the list (all other texts
    /// with `all`). True if there is any.
    template <class Visit>
    bool ForEachInTheWay(const Item &item, Vec2 position, bool all, Visit visit) const;
    /// The first of them.
    std::optional<Obstacle> InTheWay(const Item &item, Vec2 position, bool all) const;
    /// The nearest place that is clear of them all, within two moves; none if there is none.
    std::optional<Vec2> ClearNear(const Item &item, Vec2 position, bool all) const;
    /// Tries each way out of what is in the way at `start`, and on from there while it has moves
    /// left, keeping in `best` the clear place nearest to `position`.
    void TryWaysOut(const Item &item, Vec2 start, Vec2 position, bool all, int moves,
                    std::optional<Vec2> &best) const;
    /// Keeps the text where it was when its move from there would bring it too near anything, and
    /// puts it out of the way of what has come too near it anyway; it is hidden while nowhere near
    /// is clear.
    void Settle(Item &item, Vec2 from, bool all) const;
    WorldText &GetText(std::size_t index = 0);
    void GiveBackText(WorldText &text);

    static inline Ref<PopUpTextController> _instance;

    std::vector<Item> textes;
    std::vector<Ref<WorldText>> pool;
};

} // namespace lochos

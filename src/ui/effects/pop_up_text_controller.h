#pragma once

#include "engine/core/app_static.h"
#include "engine/core/color.h"
#include "engine/core/rect_grid.h"
#include "engine/scene/template.h"

#include <array>
#include <cstdint>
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
    /// True if it moves in its late frame, after the texts have moved, and then has them kept
    /// clear of it itself (`PopUpTextController::KeepClear`); they leave that to it.
    virtual bool MovesAfterTheTexts() const { return false; }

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
///
/// They are kept apart once a frame, after everything has moved, and only those in or near the
/// view: the others come into it long before they could be read. Each text's rectangle is worked
/// out once as it moves, and filed in a grid, so that it is compared with its neighbours alone and
/// a frame costs as much more as there are more texts, not the square of it.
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

    /// Keeps the texts apart and clear of what keeps them off, as they stand now: it stops short
    /// those that have moved into something since this was last done, and puts out of the way
    /// those that something has come over. Done in every late frame, unless what keeps the texts
    /// off moves after them and does it itself.
    void KeepClear();

    void OnAwake() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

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
        PopUpTextProperties properties;
        Ref<WorldText> textUI;
        /// Where the text covered the field when it was last shown, and where its node stood.
        Rect rect;
        Vec2 shownAt;
        /// Where it stood before it last drifted: it stops there when its move was into something.
        Vec2 from;
    };

    struct Obstacle {
        Rect rect;
        /// What the text keeps from it.
        float gap;
        /// Another text, and not something that keeps texts off.
        bool text;
    };

    /// Shows the text where it stands now, and files its rectangle.
    void Show(std::size_t index);
    /// Raises a new text above those it would cover, and puts it out from under what keeps texts
    /// off.
    void StandApart(std::size_t index);
    /// Where the text would cover the field, standing there.
    static Rect RectAt(const Item &item, Vec2 position);
    /// Calls `visit` with each thing that the text would come too near, standing there, until it
    /// returns false: what keeps texts off, and the texts before it in the list (all other texts
    /// with `all`), in the order of the list. True if there is any.
    template <class Visit>
    bool ForEachInTheWay(std::size_t index, Vec2 position, bool all, Visit visit) const;
    /// The first of them.
    std::optional<Obstacle> InTheWay(std::size_t index, Vec2 position, bool all) const;
    /// The nearest place that is clear of them all, within two moves; none if there is none.
    std::optional<Vec2> ClearNear(std::size_t index, Vec2 position, bool all) const;
    /// Tries each way out of what is in the way at `start`, and on from there while it has moves
    /// left, keeping in `best` the clear place nearest to `position`.
    void TryWaysOut(std::size_t index, Vec2 start, Vec2 position, bool all, int moves,
                    std::optional<Vec2> &best) const;
    /// Keeps the text where it was when its move from there would bring it too near anything, and
    /// puts it out of the way of what has come too near it anyway; it is hidden while nowhere near
    /// is clear.
    void Settle(std::size_t index, Vec2 from, bool all);
    /// Asks what keeps texts off where it stands, once a frame and whenever the texts are kept
    /// clear.
    void AskWhatKeepsOff();
    /// Files every text again, in cells of another size, when theirs has changed.
    void FileAll();
    WorldText &GetText(std::size_t index = 0);
    void GiveBackText(WorldText &text);

    static inline Ref<PopUpTextController> _instance;

    std::vector<Item> textes;
    std::vector<Ref<WorldText>> pool;

    /// The texts' rectangles, by their place in the list.
    RectGrid _grid;
    /// What keeps the texts off, where it stood when last asked, and the frame of that.
    std::vector<Rect> _keepOff;
    std::optional<std::uint64_t> _keepOffAsked;
    /// For the texts found near one, at each depth of the search for a way out.
    mutable std::array<std::vector<std::uint32_t>, 4> _found;
    mutable std::size_t _depth = 0;
};

} // namespace lochos

#include "ui/effects/pop_up_text_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <stdexcept>

namespace lochos {
namespace {

constexpr std::size_t POOL_SIZE = 30;
/// The camera's size for each unit of font size.
constexpr float ZOOM_PER_FONT_SIZE = 1.7F;
/// Between two texts, beside or above each other, in heights of the smaller one: "19" beside
/// "19" must not read as "1919".
constexpr float GAP_IN_HEIGHTS = 0.15F;
/// Between a text and what keeps texts off, in heights of the text.
constexpr float KEEP_OFF_IN_HEIGHTS = 0.1F;

/// A text that is moved out of the way keeps clear by this share of its gap more, so that it is
/// not found in the way again by a rounding.
constexpr float CLEAR_BY = 1.01F;
/// Texts are kept apart within the view and so far beyond it on each side, in its own sizes: one
/// that drifts into it, or that the view comes over, is already clear.
constexpr float KEPT_APART_BEYOND_VIEW = 0.5F;
/// The side of the grid's cells, in heights of the tallest text.
constexpr float CELL_IN_HEIGHTS = 2;

/// The four moves that take the rectangle out of the other one and the gap around it: up, down,
/// right and left.
std::array<Vec2, 4> WaysOutOf(const Rect &own, const Rect &other, float gap) {
    gap *= CLEAR_BY;
    return {Vec2{0, other.max.y + gap - own.min.y}, Vec2{0, other.min.y - gap - own.max.y},
            Vec2{other.max.x + gap - own.min.x, 0}, Vec2{other.min.x - gap - own.max.x, 0}};
}

bool Near(const Rect &own, const Rect &other, float gap) {
    return own.min.x < other.max.x + gap && other.min.x < own.max.x + gap &&
           own.min.y < other.max.y + gap && other.min.y < own.max.y + gap;
}

/// The player chooses the colours, and a deep blue is lost in a dark outline.
Color OutlineFor(Color text) {
    const float brightness = 0.3F * text.r + 0.59F * text.g + 0.11F * text.b;
    return brightness < 0.4F ? Color::Hex(0xFFF6E0) : Color::Hex(0x17110E);
}

} // namespace

void PopUpTextController::OnStart() {
    textes.reserve(POOL_SIZE);
    std::array<WorldText *, POOL_SIZE> made{};
    for (WorldText *&text : made)
        text = &GetText();
    for (WorldText *text : made)
        GiveBackText(*text);
}

WorldText &PopUpTextController::GetText(std::size_t index) {
    if (pool.empty())
        return textOrigin.at(index).Instantiate(&GetNode()).Require<WorldText>();
    WorldText &text = *pool.back();
    pool.pop_back();
    text.SetEnabled(true);
    return text;
}

void PopUpTextController::GiveBackText(WorldText &text) {
    text.SetEnabled(false);
    pool.emplace_back(&text);
}

void PopUpTextController::AddTextLabel(std::string_view text, Vec2 worldPosition,
                                       const PopUpTextOptions &options) {
    WorldText &label = GetText();
    label.SetSortingOrder(options.sortingOrder);
    label.SetText(text);

    const float lifetime = options.lifetime.value_or(textLifeTime);
    textes.push_back(
        {{worldPosition, lifetime, options.screenFloatSpeed.value_or(floatSpeed),
          options.startColor.value_or(startColor), options.endColor.value_or(endColor), lifetime,
          options.worldEm ? *options.worldEm / label.GetNode().Scale().y : options.fontSize},
         &label});
    label.SetOutlineColor(OutlineFor(textes.back().properties.GetColor()));
    if (_keepOffAsked != Time::FrameCount())
        AskWhatKeepsOff();
    const std::size_t index = textes.size() - 1;
    Show(index);
    StandApart(index);
    // Born there: it has not moved into anything yet.
    textes[index].from = textes[index].properties.Position;
}

Rect PopUpTextController::RectAt(const Item &item, Vec2 position) {
    const Vec2 shift = position - item.shownAt;
    return {item.rect.min + shift, item.rect.max + shift};
}

void PopUpTextController::AskWhatKeepsOff() {
    _keepOffAsked = Time::FrameCount();
    _keepOff.clear();
    for (const TextsKeepOff *keeper : TextsKeepOff::All())
        if (const std::optional<Rect> covers = keeper->Covers())
            _keepOff.push_back(*covers);
}

template <class Visit>
bool PopUpTextController::ForEachInTheWay(std::size_t index, Vec2 position, bool all,
                                          Visit visit) const {
    const Rect own = RectAt(textes[index], position);
    const float height = own.Size().y;
    bool any = false;
    const float keepOffGap = height * KEEP_OFF_IN_HEIGHTS;
    for (const Rect &covers : _keepOff) {
        if (Near(own, covers, keepOffGap)) {
            any = true;
            if (!visit(Obstacle{covers, keepOffGap, false}))
                return true;
        }
    }

    // A visit may look for what is in the way somewhere else: each depth has its own list.
    if (_depth == _found.size())
        throw std::logic_error("Floating texts looked for a way out too deep");
    std::vector<std::uint32_t> &found = _found.at(_depth);
    ++_depth;
    struct Leave {
        std::size_t &depth;
        ~Leave() { --depth; }
    } leave{_depth};
    // No gap is wider than the one that this text keeps from one of its own height.
    const Vec2 reach = Vec2{1, 1} * height * GAP_IN_HEIGHTS;
    _grid.Near({own.min - reach, own.max + reach}, found);
    for (const std::uint32_t other : found) {
        if (other == index)
            continue;
        if (!all && other > index)
            break;
        const Item &item = textes[other];
        if (item.properties.hidden)
            continue;
        const float gap = std::min(height, item.rect.Size().y) * GAP_IN_HEIGHTS;
        if (Near(own, item.rect, gap)) {
            any = true;
            if (!visit(Obstacle{item.rect, gap, true}))
                return true;
        }
    }
    return any;
}

std::optional<PopUpTextController::Obstacle>
PopUpTextController::InTheWay(std::size_t index, Vec2 position, bool all) const {
    std::optional<Obstacle> first;
    ForEachInTheWay(index, position, all, [&first](const Obstacle &obstacle) {
        first = obstacle;
        return false;
    });
    return first;
}

std::optional<Vec2> PopUpTextController::ClearNear(std::size_t index, Vec2 position,
                                                   bool all) const {
    std::optional<Vec2> best;
    TryWaysOut(index, position, position, all, 2, best);
    return best;
}

void PopUpTextController::TryWaysOut(std::size_t index, Vec2 start, Vec2 position, bool all,
                                     int moves, std::optional<Vec2> &best) const {
    // Out of the way of each thing in it, one way or another; failing that, out of the way of
    // what is in the way there too.
    const Rect own = RectAt(textes[index], start);
    ForEachInTheWay(index, start, all, [&](const Obstacle &obstacle) {
        const std::array<Vec2, 4> ways = WaysOutOf(own, obstacle.rect, obstacle.gap);
        for (const Vec2 way : ways) {
            const Vec2 place = start + way;
            if (best && DistanceSquared(place, position) >= DistanceSquared(*best, position))
                continue;
            if (!InTheWay(index, place, all))
                best = place;
            else if (moves > 1)
                TryWaysOut(index, place, position, all, moves - 1, best);
        }
        return true;
    });
}

void PopUpTextController::StandApart(std::size_t index) {
    Item &item = textes[index];
    // Each step only rises past one text at a time, so that it ends above them all; and past it by
    // a hair more than the gap, lest a rounding leave it in the way still and the next step raise
    // it by nothing.
    for (std::size_t step = 0; step < textes.size(); ++step) {
        const std::optional<Obstacle> in = InTheWay(index, item.properties.Position, true);
        if (!in || !in->text)
            break;
        const Rect own = RectAt(item, item.properties.Position);
        item.properties.Position.y += in->rect.max.y + in->gap * CLEAR_BY - own.min.y;
        Show(index);
    }
    Settle(index, item.properties.Position, true);
}

void PopUpTextController::Settle(std::size_t index, Vec2 from, bool all) {
    PopUpTextProperties &properties = textes[index].properties;
    const Vec2 moved = properties.Position;
    const bool hidden = properties.hidden;
    // A move that would bring it too near something stops short.
    if (properties.Position != from && InTheWay(index, properties.Position, all) &&
        !InTheWay(index, from, all))
        properties.Position = from;
    if (InTheWay(index, properties.Position, all)) {
        const std::optional<Vec2> clear = ClearNear(index, properties.Position, all);
        // Hemmed in on every side, it is not shown rather than shown over something.
        properties.hidden = !clear;
        if (clear)
            properties.Position = *clear;
    } else {
        properties.hidden = false;
    }
    if (properties.Position != moved || properties.hidden != hidden)
        Show(index);
}

void PopUpTextController::KeepClear() {
    AskWhatKeepsOff();
    constexpr float FAR = 1e9F;
    Rect kept{{-FAR, -FAR}, {FAR, FAR}};
    if (const Camera *camera = Camera::Main()) {
        const Rect view = camera->WorldRect();
        const Vec2 beyond = view.Size() * KEPT_APART_BEYOND_VIEW;
        kept = {view.min - beyond, view.max + beyond};
    }
    for (std::size_t i = 0; i < textes.size(); ++i) {
        Item &item = textes[i];
        if (item.rect.Overlaps(kept))
            Settle(i, item.from, false);
        item.from = item.properties.Position;
    }
}

void PopUpTextController::Show(std::size_t index) {
    Item &item = textes[index];
    const PopUpTextProperties &properties = item.properties;
    WorldText &text = *item.textUI;
    text.GetNode().SetPosition(properties.Position);
    Color color = properties.GetColor();
    if (properties.hidden)
        color.a = 0;
    text.SetColor(color);
    if (properties.FontSize)
        text.SetFontSize(*properties.FontSize);
    else if (const Camera *camera = Camera::Main())
        text.SetFontSize(camera->OrthographicSize() / ZOOM_PER_FONT_SIZE);
    item.shownAt = text.GetNode().Position();
    item.rect = text.WorldRect();
    _grid.File(static_cast<std::uint32_t>(index), item.rect);
}

void PopUpTextController::FileAll() {
    float tallest = 0;
    for (const Item &item : textes)
        tallest = std::max(tallest, item.rect.Size().y);
    // The cells change only when the texts' size does, as the view zooms.
    const float cell = tallest * CELL_IN_HEIGHTS;
    if (cell == 0 || (_grid.CellSize() > cell / 2 && _grid.CellSize() < cell * 2))
        return;
    _grid.Clear(cell);
    for (std::size_t i = 0; i < textes.size(); ++i)
        _grid.File(static_cast<std::uint32_t>(i), textes[i].rect);
}

void PopUpTextController::OnFrame() {
    std::erase_if(textes, [this](const Item &item) {
        const bool over = item.properties.RemainingLifetime <= 0;
        if (over)
            GiveBackText(*item.textUI);
        return over;
    });
    // Their places in the list have changed.
    _grid.Clear(_grid.CellSize());

    const float delta = ScaledDeltaTime ? Time::Delta() : Time::RealDelta();
    for (std::size_t i = 0; i < textes.size(); ++i) {
        PopUpTextProperties &properties = textes[i].properties;
        textes[i].from = properties.Position;
        properties.RemainingLifetime -= delta;
        properties.Position += properties.Speed * delta;
        Show(i);
    }
    FileAll();
}

void PopUpTextController::OnLateFrame() {
    if (std::ranges::none_of(TextsKeepOff::All(), &TextsKeepOff::MovesAfterTheTexts))
        KeepClear();
}

} // namespace lochos

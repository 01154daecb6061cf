#include "ui/effects/pop_up_text_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"
#include <array>
#include <fmt/core.h>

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
    textes.back().Show();
    StandApart(textes.back());
}

Rect PopUpTextController::RectAt(const Item &item, Vec2 position) {
    const Rect rect = item.textUI->WorldRect();
    const Vec2 shift = position - item.textUI->GetNode().Position();
    return {rect.min + shift, rect.max + shift};
}

template <class Visit>
bool PopUpTextController::ForEachInTheWay(const Item &item, Vec2 position, bool all,
                                          Visit visit) const {
    const Rect own = RectAt(item, position);
    const float height = own.Size().y;
    bool any = false;
    for (const TextsKeepOff *keeper : TextsKeepOff::All()) {
        const std::optional<Rect> covers = keeper->Covers();
        const float gap = height * KEEP_OFF_IN_HEIGHTS;
        if (covers && Near(own, *covers, gap)) {
            any = true;
            if (!visit(Obstacle{*covers, gap, false}))
                return true;
        }
    }
    for (const Item &other : textes) {
        if (&other == &item) {
            if (all)
                continue;
            break;
        }
        if (other.properties.hidden)
            continue;
        const Rect rect = other.textUI->WorldRect();
        const float gap = std::min(height, rect.Size().y) * GAP_IN_HEIGHTS;
        if (Near(own, rect, gap)) {
            any = true;
            if (!visit(Obstacle{rect, gap, true}))
                return true;
        }
    }
    return any;
}

std::optional<PopUpTextController::Obstacle>
PopUpTextController::InTheWay(const Item &item, Vec2 position, bool all) const {
    std::optional<Obstacle> first;
    ForEachInTheWay(item, position, all, [&first](const Obstacle &obstacle) {
        first = obstacle;
        return false;
    });
    return first;
}

std::optional<Vec2> PopUpTextController::ClearNear(const Item &item, Vec2 position,
                                                   bool all) const {
    std::optional<Vec2> best;
    TryWaysOut(item, position, position, all, 2, best);
    return best;
}

void PopUpTextController::TryWaysOut(const Item &item, Vec2 start, Vec2 position, bool all,
                                     int moves, std::optional<Vec2> &best) const {
    // Out of the way of each thing in it, one way or another; failing that, out of the way of
    // what is in the way there too.
    const Rect own = RectAt(item, start);
    ForEachInTheWay(item, start, all, [&](const Obstacle &obstacle) {
        const std::array<Vec2, 4> ways = WaysOutOf(own, obstacle.rect, obstacle.gap);
        for (const Vec2 way : ways) {
            const Vec2 place = start + way;
            if (best && DistanceSquared(place, position) >= DistanceSquared(*best, position))
                continue;
            if (!InTheWay(item, place, all))
                best = place;
            else if (moves > 1)
                TryWaysOut(item, place, position, all, moves - 1, best);
        }
        return true;
    });
}

void PopUpTextController::StandApart(Item &item) const {
    // Each step only rises past one text at a time, so that it ends above them all.
    for (std::size_t step = 0; step < textes.size(); ++step) {
        const std::optional<Obstacle> in = InTheWay(item, item.properties.Position, true);
        if (!in || !in->text)
            break;
        const Rect own = RectAt(item, item.properties.Position);
        item.properties.Position.y += in->rect.max.y + in->gap - own.min.y;
        item.Show();
    }
    Settle(item, item.properties.Position, true);
}

void PopUpTextController::Settle(Item &item, Vec2 from, bool all) const {
    PopUpTextProperties &properties = item.properties;
    const Vec2 moved = properties.Position;
    const bool hidden = properties.hidden;
    // A move that would bring it too near something stops short.
    if (properties.Position != from && InTheWay(item, properties.Position, all) &&
        !InTheWay(item, from, all))
        properties.Position = from;
    if (InTheWay(item, properties.Position, all)) {
        const std::optional<Vec2> clear = ClearNear(item, properties.Position, all);
        // Hemmed in on every side, it is not shown rather than shown over something.
        properties.hidden = !clear;
        if (clear)
            properties.Position = *clear;
    } else {
        properties.hidden = false;
    }
    if (properties.Position != moved || properties.hidden != hidden)
        item.Show();
}

void PopUpTextController::KeepClear() {
    for (Item &item : textes)
        Settle(item, item.properties.Position, false);
}

void PopUpTextController::Item::Show() const {
    textUI->GetNode().SetPosition(properties.Position);
    Color color = properties.GetColor();
    if (properties.hidden)
        color.a = 0;
    textUI->SetColor(color);
    if (properties.FontSize)
        textUI->SetFontSize(*properties.FontSize);
    else if (const Camera *camera = Camera::Main())
        textUI->SetFontSize(camera->OrthographicSize() / ZOOM_PER_FONT_SIZE);
}

void PopUpTextController::OnFrame() {
    std::erase_if(textes, [this](const Item &item) {
        const bool over = item.properties.RemainingLifetime <= 0;
        if (over)
            GiveBackText(*item.textUI);
        return over;
    });

    const float delta = ScaledDeltaTime ? Time::Delta() : Time::RealDelta();
    for (Item &item : textes) {
        const Vec2 from = item.properties.Position;
        item.properties.RemainingLifetime -= delta;
        item.properties.Position += item.properties.Speed * delta;
        item.Show();
        Settle(item, from, false);
    }
}

} // namespace lochos

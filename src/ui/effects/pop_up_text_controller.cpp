#include "ui/effects/pop_up_text_controller.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/world_text.h"

namespace lochos {
namespace {

constexpr std::size_t POOL_SIZE = 30;
/// The camera's size for each unit of font size.
constexpr float ZOOM_PER_FONT_SIZE = 1.7F;
/// Between two texts that rise side by side, in heights of a text.
constexpr float GAP_IN_HEIGHTS = 0.05F;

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

void PopUpTextController::StandApart(Item &item) const {
    // Each step only rises, past one text at a time, so that it ends above them all.
    for (std::size_t step = 0; step < textes.size(); ++step) {
        const Rect own = item.textUI->WorldRect();
        const float gap = own.Size().y * GAP_IN_HEIGHTS;
        const Rect room{own.min - Vec2{0, gap / 2}, own.max + Vec2{0, gap / 2}};
        const auto in = std::ranges::find_if(textes, [&](const Item &other) {
            return &other != &item && other.textUI->WorldRect().Overlaps(room);
        });
        if (in == textes.end())
            return;
        item.properties.Position.y += in->textUI->WorldRect().max.y + gap - own.min.y;
        item.Show();
    }
}

void PopUpTextController::Item::Show() const {
    textUI->GetNode().SetPosition(properties.Position);
    textUI->SetColor(properties.GetColor());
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
        item.properties.RemainingLifetime -= delta;
        item.properties.Position += item.properties.Speed * delta;
        item.Show();
    }
}

} // namespace lochos

/*
 * Gives each coat of a soldier's outline its sprite, and colours them all by his side and the
 * battle settings.
 */
#include "battle/unit/unit_outline.h"

#include "battle/layers.h"
#include "battle/unit/battle_look.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace lochos {

// Layers are matched by the order in which ForEach visits the renderers; a number past the last
// one changes nothing.
void UnitOutline::Trace(std::size_t layer, Sprite rim) {
    std::size_t index = 0;
    GetNode().ForEach<SpriteRenderer>([&](SpriteRenderer &coat) {
        if (index++ == layer)
            coat.SetSprite(rim);
    });
}

void UnitOutline::ActivateOutline() {
    const auto show = [this](Color color, bool shown) {
        GetNode().ForEach<SpriteRenderer>(
            [&](SpriteRenderer &coat) { coat.SetColor(color.WithAlpha(shown ? Alpha : 0)); });
    };
    const GraphixSettings &look = BattleLook();
    // The side is read from the soldier's own layer, so one on any other, such as FALLEN_ENEMY,
    // has his outline made transparent.
    const Layer side = GetNode().Parent()->GetLayer();
    if (side == Layers::ALLY)
        show(look.AllyOutlineColor, look.AllyOutline);
    else if (side == Layers::ENEMY)
        show(look.EnemyOutlineColor, look.EnemyOutline);
    else if (side == Layers::NEUTRAL)
        show(look.NeutralOutlineColor, look.NeutralOutline);
    else
        show(Colors::WHITE, false);
}

} // namespace lochos

/*
 * Hangs marks on squads, exits and other nodes: arrows and a forest clearing for the battlefield,
 * and coloured sprites on a layer of their own for the minimap. AddMarker makes the sprite
 * children, and AddMinimapMark turns one of them into a minimap mark. For the player's squad,
 * AddDirectionArrow must run before AddPlayerMarkers, which finds the arrow's node by its name and
 * hangs the minimap mark on it.
 */
#include "content/level/level_markers.h"
#include "content/battle/pigment_renderer.h"

#include "battle/layers.h"
#include "battle/orders/squad_direction_indicator.h"
#include "battle/orders/squad_followers.h"
#include "battle/orders/squad_mask.h"
#include "battle/squad/squad.h"
#include "content/kit/theme.h"
#include "content/level/level_tuning.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "level/ground/minimap_camera.h"

namespace lochos {

namespace {

constexpr const char *ARROW_NODE = "DirectionArrow";

template <class Renderer = SpriteRenderer>
Renderer &AddMarker(Node &parent, std::string name, std::string_view sprite) {
    return parent.AddChild(std::move(name)).Add<Renderer>(Sprite::Find(sprite), SortingLayer::Item);
}

Node &AddMinimapMark(Node &parent, std::string_view sprite, Color color, float share, bool turns) {
    SpriteRenderer &mark = AddMarker(parent, "MinimapMark", sprite);
    mark.SetColor(color);
    mark.SetUpright(!turns);
    // A turning mark sorts above the upright ones, so the squad's mark stays visible where it
    // meets a flag or a dot.
    mark.SetSortingOrder(turns ? 1 : 0);
    // AddMinimap gives this same layer to MinimapCamera as its minimapLayer, so the two must
    // change together.
    mark.GetNode().SetLayer(Layers::MINIMAP_MARK);
    mark.GetNode().Add<MinimapMark>(share);
    return mark.GetNode();
}

void AddForestMask(Node &squad) {
    // The squad panels ask where the mask is even while it is switched off.
    Node &follower = squad.AddChild("Sight");
    follower.Add<FollowCanvasToSquad>().squad = &squad.Require<Squad>();
    Node &node = follower.AddChild("ForestMask");
    // Sight is a radius and the size a diameter: a sight of 10 gives 20.
    node.Add<SquadMask>().SetSize(2 * LevelTuning::Load().forestSight);

    // The middle of the hole's soft edge lies on the limit of sight.
    const Sprite hole = Sprite::Find("markers/forest_mask");
    Node &shape = node.AddChild("Hole");
    // Dividing by the sprite's width makes the result independent of the picture's size: one 3
    // units wide is scaled by 0.4 and comes out 1.2 wide within its parent. Both axes use the
    // width, which keeps the shape.
    shape.SetLocalScale(Vec2{1.2F, 1.2F} / hole.Size().x);
    shape.Add<SpriteMask>(hole);
}

} // namespace

void AddDirectionArrow(Node &squad) {
    Node &node = squad.AddChild(ARROW_NODE);
    node.SetLayer(Layers::DEFAULT);
    auto &indicator = node.Add<SquadDirectionIndicator>();
    indicator.radius = 4;
    indicator.colorAlpfa = 0.8F;
    indicator.defaultIndicator =
        &AddMarker<PigmentRenderer>(node, "March", "markers/direction_arrow");
    indicator.directionDefault = &indicator.defaultIndicator->GetNode();
    indicator.chargeIndicator = &AddMarker<PigmentRenderer>(node, "Charge", "markers/charge_arrow");
    indicator.directionCharge = &indicator.chargeIndicator->GetNode();
    indicator.directionCharge->SetActive(false);
    // The chevrons are children of the charge arrow's node, so switching that node on or off takes
    // them along. They trail it at y -1.4 and -2.1.
    for (const float behind : {1.4F, 2.1F}) {
        SpriteRenderer &trail = AddMarker(*indicator.directionCharge, "Trail", "markers/chevron");
        trail.GetNode().SetLocalPosition({0, -behind});
        indicator.otherChargeIndicators.emplace_back(&trail);
    }
}

void AddPlayerMarkers(Node &squad) {
    auto &path = squad.GetOrAdd<LineRenderer>();
    path.SetWidth(0.16F);
    path.SetColor(Colors::WHITE.WithAlpha(0.55F));

    AddForestMask(squad);
    // The arrow stands by the squad and turns as it does.
    AddMinimapMark(*squad.FindChild(ARROW_NODE), "markers/minimap_squad", kit::OWN_SIDE, 0.1F,
                   /*turns=*/true);
}

void AddExitMarkers(Node &exit) {
    // A little inside the gate, or the edge of the minimap would cut the flag.
    AddMinimapMark(exit, "markers/minimap_exit", kit::MINIMAP_GOLD, 0.12F, /*turns=*/false)
        .SetLocalPosition({0, -4});
}

void AddMinimapSpot(Node &node) {
    AddMinimapMark(node, "markers/minimap_dot", kit::MINIMAP_GOLD, 0.08F, /*turns=*/false);
}

} // namespace lochos

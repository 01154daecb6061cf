/*
 * Keeps an arrow ahead of a squad and swaps between two arrow nodes as the squad begins and ends a
 * charge. OnStart finds the squad, colours the sprites once and subscribes to the charge events.
 * From then on the events choose the arrow, while OnFrame only moves and turns the node.
 */
#include "battle/orders/squad_direction_indicator.h"

#include "battle/squad/squad.h"
#include "battle/tools.h"
#include "data/settings/settings.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "level/flow/game_manager.h"

namespace lochos {

namespace {

Color ColorOf(UnitFraction side) {
    if (side == UnitFraction::NEUTRAL || !GameManager::Instance())
        return Colors::WHITE;
    const GraphixSettings &graphics = GameManager::Instance()->GetSettings().graphixSettings;
    return side == UnitFraction::ALLY ? graphics.AllyOutlineColor : graphics.EnemyOutlineColor;
}

} // namespace

void SquadDirectionIndicator::OnStart() {
    Node &node = GetNode();
    if (!squadToFollow)
        squadToFollow = node.Get<Squad>();
    if (!squadToFollow && node.Parent())
        squadToFollow = node.Parent()->Get<Squad>();
    if (!squadToFollow) {
        node.Destroy();
        Log::Info("Нет отряда для следования. Поэтому, индикатор был удалён.");
        return;
    }

    const Color color = ColorOf(squadToFollow->fraction).WithAlpha(colorAlpfa);
    defaultIndicator->SetColor(color);
    chargeIndicator->SetColor(color);
    for (const auto &trail : otherChargeIndicators)
        trail->SetColor(Colors::WHITE.WithAlpha(colorAlpfa * 0.7F));

    squadToFollow->OnBeginCharge.Add(this, [this] { ShowCharge(true); });
    squadToFollow->OnEndCharge.Add(this, [this] { ShowCharge(false); });
    // Sets the starting state by hand, since the events tell only of later changes.
    ShowCharge(false);
}

void SquadDirectionIndicator::ShowCharge(bool charging) {
    directionDefault->SetActive(!charging);
    directionCharge->SetActive(charging);
}

void SquadDirectionIndicator::OnFrame() {
    const Squad *squad = squadToFollow;
    if (!squad)
        return;
    const float heading = squad->Rotation();
    // Half of the ranks lie ahead of the centre: 40 units in a front of 10 make 4 ranks, so 2 is
    // added to the radius.
    const int halfDepth = squad->UnitCount() / squad->squadLength / 2;
    // Heading 0 looks along +y, hence the quarter turn: the angle becomes 90 and the vector (0,
    // 1).
    const Vec2 ahead{Tools::Math::Cos(heading + 90), Tools::Math::Sin(heading + 90)};
    GetNode().SetPosition(squad->CenterSquad() + ahead * (radius + static_cast<float>(halfDepth)));
    GetNode().SetRotation(heading);
}

} // namespace lochos

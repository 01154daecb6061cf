#pragma once

#include "engine/scene/template.h"

#include <string_view>

namespace lochos {

/// The paths of the battle's templates.
namespace BattleTemplates {
inline constexpr std::string_view UNIT = "Prefabs/Units/Unit";
/// A soldier without a squad, who waits to be recruited.
inline constexpr std::string_view NEUTRAL_UNIT = "Prefabs/Units/NeutralUnit";
inline constexpr std::string_view PLAYER_SQUAD = "Prefabs/Squads/PlayerSquad";
inline constexpr std::string_view ENEMY_SQUAD = "Prefabs/Squads/EnemySquad";
/// A squad with no one to lead it, on which the two above are built.
inline constexpr std::string_view SQUAD = "Prefabs/Squads/Squad";
} // namespace BattleTemplates

/// Registers those templates and the dropped item, and says which layers collide. The items must
/// have been registered.
void RegisterBattle();

/// Clones a squad template with its anchor at a place and heading in the world.
Node &PlaceSquad(std::string_view path, Node *parent, Vec2 position, float heading = 0);

/// Makes a node one layer of a soldier, with the poses "soldier/PIECE/...". `order` counts from
/// the ground up: legs 0, arms 1, body 2, weapon 3, helmet 4, shield 5.
void AddSoldierLayer(Node &node, std::string_view piece, int order);

} // namespace lochos

#pragma once

#include "engine/render/tile.h"
#include "level/ground/ground_type.h"

#include <string>

namespace lochos {

/// The folder of a ground's block files, which is also the group of its sprites.
std::string GroupOf(GroundType ground);

/// The sprites `<group>/<name>_<number>`, or the one sprite `<group>/<name>`.
const std::vector<Sprite> &Variants(std::string_view group, std::string_view name);

/// The rule tile of one material ("road", "shallows"). Its cells lie between the map's: a corner of
/// a tile shows the material when all four tiles that meet there are filled, with anything.
const TilePtr &MaterialTile(GroundType ground, std::string_view material);

/// Fills a cell without being seen.
const TilePtr &UnseenTile();

} // namespace lochos

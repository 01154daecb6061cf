/*
 * Finds sprites and builds tiles by name, keeping each result so that later calls return the same
 * one. MaterialTile leads to MakeMaterialTile, which makes a rule per corner mask, with the bits
 * in CornerMask's order, and NeighboursOf turns each mask into the neighbours that must be filled.
 */
#include "content/blocks/tile_sets.h"

#include "content/blocks/cell_shapes.h"
#include "engine/core/app_static.h"

#include <bit>
#include <fmt/core.h>
#include <map>

namespace lochos {
namespace {

class CornerTile final : public RuleTile {
public:
    bool Joins(const TileBase *neighbour) const override { return neighbour != nullptr; }
};

/// The neighbours that meet at the corners of a mask.
std::uint8_t NeighboursOf(unsigned mask) {
    using enum TilingRule::Neighbour;
    // Bit 0 is the lower left corner, bit 3 the upper right. Mask 3, the lower two, asks for S,
    // SW, W, SE and E.
    constexpr std::array<unsigned, 4> AT_CORNER{S | SW | W, S | SE | E, N | NW | W, N | NE | E};
    unsigned neighbours = 0;
    for (unsigned corner = 0; corner < 4; ++corner)
        neighbours |= (mask >> corner & 1U) != 0 ? AT_CORNER.at(corner) : 0;
    return static_cast<std::uint8_t>(neighbours);
}

TilePtr MakeMaterialTile(const std::string &prefix) {
    // A material that the sun shades is drawn for every mask. A flat one is turned and mirrored.
    const bool shaded = static_cast<bool>(Sprite::TryFind(prefix + "_2_0"));
    auto tile = std::make_shared<CornerTile>();
    // The first rule that fits holds, so those that ask for most come first.
    for (int corners = 4; corners > 0; --corners) {
        for (unsigned mask = 1; mask <= ALL_CORNERS; ++mask) {
            if (std::popcount(mask) != corners)
                continue;
            // Without sprites a shaded mask still gets its rule, so that it does not fall through
            // to one with fewer corners. A flat material skips it.
            std::vector<Sprite> sprites = Sprite::FindAll(fmt::format("{}_{}_", prefix, mask));
            if (shaded || !sprites.empty())
                tile->tilingRules.push_back(
                    {.joined = NeighboursOf(mask),
                     .sprites = std::move(sprites),
                     .match = shaded ? TilingRule::Match::Fixed : TilingRule::Match::Any});
        }
    }
    if (tile->tilingRules.empty())
        throw std::runtime_error("There are no tiles " + prefix);
    return tile;
}

} // namespace

std::string GroupOf(GroundType ground) {
    return ground == GroundType::GRASSLAND ? "grassland" : "swamp";
}

const std::vector<Sprite> &Variants(std::string_view group, std::string_view name) {
    static AppStatic<std::map<std::string, std::vector<Sprite>>> known;
    const std::string key = fmt::format("{}/{}", group, name);
    std::vector<Sprite> &variants = (*known)[key];
    if (variants.empty()) {
        // The list's size is the next number to try, so counting stops at the first gap: with 0, 1
        // and 3 there, 3 is left out.
        while (const Sprite next = Sprite::TryFind(fmt::format("{}_{}", key, variants.size())))
            variants.push_back(next);
        if (variants.empty())
            variants.push_back(Sprite::Find(key));
    }
    return variants;
}

const TilePtr &MaterialTile(GroundType ground, std::string_view material) {
    static AppStatic<std::map<std::string, TilePtr>> known;
    const std::string prefix = fmt::format("{}/{}", GroupOf(ground), material);
    // If making the tile throws, the entry stays null and the next call tries again.
    TilePtr &tile = (*known)[prefix];
    if (!tile)
        tile = MakeMaterialTile(prefix);
    return tile;
}

const TilePtr &UnseenTile() {
    static const TilePtr tile = std::make_shared<Tile>();
    return tile;
}

} // namespace lochos

/*
 * Decides what a cell shows from the tiles around it. RuleTile gathers the eight neighbours into
 * one byte, Fit compares it with each rule in turn, and HashCell makes the choices among variants,
 * the same on each run. NEIGHBOURS, the Neighbour bits and the rotations in Fit rely on one
 * clockwise order in which two bits are a quarter turn.
 */
#include "engine/render/tile.h"

#include "engine/render/tilemap.h"

#include <array>
#include <bit>
#include <optional>
#include <stdexcept>
#include <string>

namespace lochos {
namespace {

/// In the order of the bits of TilingRule::Neighbour.
constexpr std::array<Cell, 8> NEIGHBOURS{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

/// Exact quarter turns: sines and cosines would open cracks between the tiles.
constexpr std::array<Affine, 4> TURNS{
    {{}, {{0, 1}, {-1, 0}, {}}, {{-1, 0}, {0, -1}, {}}, {{0, -1}, {1, 0}, {}}}};
constexpr Affine MIRROR_X{{-1, 0}, {0, 1}, {}};

// Bit b moves to (8 - b) % 8: N (0) and S (4) stay, while NE (1) and NW (7) change places.
std::uint8_t MirroredX(std::uint8_t set) {
    std::uint8_t mirrored = 0;
    for (int bit = 0; bit < 8; ++bit)
        mirrored |= ((set >> bit) & 1) << ((8 - bit) % 8);
    return mirrored;
}

/// The transform under which the rule fits these neighbours, if there is one.
std::optional<Affine> Fit(const TilingRule &rule, std::uint8_t joined, Cell cell) {
    const auto fits = [&](std::uint8_t set) {
        return (set & rule.joined) == rule.joined && (set & rule.apart) == 0;
    };
    // `Any` skips this, as its loop meets the unturned case in its hashed order; trying it first
    // would favour it wherever it fits.
    if (rule.match != TilingRule::Match::Any && fits(joined))
        return Affine{};
    switch (rule.match) {
    case TilingRule::Match::Fixed:
        break;
    case TilingRule::Match::Rotated:
        // Turns the neighbours into the rule's frame. With W alone joined, 64 rotated by two bits
        // becomes N, so a rule that wants N fits and the sprite's top is turned to the west.
        for (int quarters = 1; quarters < 4; ++quarters)
            if (fits(std::rotl(joined, 2 * quarters)))
                return TURNS[quarters];
        break;
    case TilingRule::Match::Any:
        // Starts at a hashed place and goes once round all eight: 6 means a half turn with
        // mirroring. The upper bits are used because the lower ones weigh in the choice of sprite;
        // with eight sprites, sharing them would tie each sprite to one starting turn.
        for (std::uint32_t i = 0, first = HashCell(cell) >> 16; i < 8; ++i) {
            const int quarters = static_cast<int>((first + i) % 4);
            const bool mirror = (first + i) % 8 >= 4;
            // Undoes the turn and then the mirroring, the reverse of the returned transform, which
            // mirrors first.
            const std::uint8_t turned = std::rotl(joined, 2 * quarters);
            if (fits(mirror ? MirroredX(turned) : turned))
                return mirror ? TURNS[quarters] * MIRROR_X : TURNS[quarters];
        }
        break;
    case TilingRule::Match::MirrorX:
        if (fits(MirroredX(joined)))
            return MIRROR_X;
        break;
    case TilingRule::Match::MirrorY:
        // A left-right mirroring and a half turn together swap top and bottom: N goes to 0, then
        // 4, which is S, while E ends where it began.
        if (fits(std::rotl(MirroredX(joined), 4)))
            return Affine{{1, 0}, {0, -1}, {}};
        break;
    }
    return std::nullopt;
}

} // namespace

// Unsigned arithmetic wraps, so negative cells are fine. The shifts bring high bits down to where
// callers take remainders. Another constant would reshuffle the variants of every map.
std::uint32_t HashCell(Cell cell) {
    std::uint32_t hash = static_cast<std::uint32_t>(cell.x) * 0x9E3779B1U +
                         static_cast<std::uint32_t>(cell.y) * 0x7FEB352DU;
    hash = (hash ^ (hash >> 15)) * 0x85EBCA6BU;
    hash = (hash ^ (hash >> 13)) * 0xC2B2AE35U;
    return hash ^ (hash >> 16);
}

// Transform and flags keep their defaults, which lets Tilemap::Resolve retain the ones set on the
// cell.
void Tile::GetTileData(Cell, const Tilemap &, TileData &data) {
    data.sprite = sprite;
    data.color = color;
    data.colliderType = colliderType;
}

TilingRule TilingRule::FromPattern(std::string_view pattern, std::vector<Sprite> sprites,
                                   Match match) {
    // In reading order; the middle has no bit, so its mark is checked but has no effect. "?.? ###
    // ?#?" gives joined = W + E + S = 84 and apart = N = 1.
    constexpr std::array<std::uint8_t, 9> BITS{NW, N, NE, W, 0, E, SW, S, SE};
    std::string marks(pattern);
    std::erase(marks, ' ');
    if (marks.size() != BITS.size() || marks.find_first_not_of("#.?") != std::string::npos)
        throw std::invalid_argument("bad tiling pattern \"" + std::string(pattern) + '"');
    TilingRule rule;
    rule.sprites = std::move(sprites);
    rule.match = match;
    for (std::size_t i = 0; i < BITS.size(); ++i) {
        rule.joined |= marks[i] == '#' ? BITS[i] : 0;
        rule.apart |= marks[i] == '.' ? BITS[i] : 0;
    }
    return rule;
}

void RuleTile::GetTileData(Cell cell, const Tilemap &map, TileData &data) {
    std::uint8_t joined = 0;
    for (std::size_t bit = 0; bit < NEIGHBOURS.size(); ++bit) {
        const Cell neighbour{cell.x + NEIGHBOURS[bit].x, cell.y + NEIGHBOURS[bit].y};
        joined |= Joins(map.GetTile(neighbour).get()) ? 1 << bit : 0;
    }

    data.sprite = defaultSprite;
    data.colliderType = defaultColliderType;
    data.flags = TileFlags::LockTransform;
    for (const TilingRule &rule : tilingRules) {
        if (const auto transform = Fit(rule, joined, cell)) {
            // A fitting rule without sprites leaves the cell blank and still ends the search.
            data.sprite = rule.sprites.empty() ? Sprite{}
                                               : rule.sprites[HashCell(cell) % rule.sprites.size()];
            data.colliderType = rule.colliderType;
            data.transform = *transform;
            return;
        }
    }
}

} // namespace lochos

/*
 * Paints a block as a small picture and draws it as one quad. Paint makes a Mask for each ink,
 * which tells how much of that ink's cells lies around a point, then lays the inks over each other
 * from first to last at each pixel. Draw runs Paint once, on the first call, and reuses the
 * texture after that.
 */
#include "content/blocks/minimap_patch.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace lochos {
namespace {

constexpr int PIXELS_PER_CELL = 3;
constexpr Rect AREA = Rect::Around({}, Vec2{1, 1} * MapBlock::WORLD_BLOCK_SIZE);

struct Ink {
    std::string_view cells;
    std::uint32_t onGrassland;
    std::uint32_t inSwamp;
};

/// From the bottom up. What cannot be crossed is darkest.
constexpr std::array<Ink, 13> INKS{{
    {Cells::ALL, 0xA6AE62, 0x7E8A58},
    {Cells::HILL, 0xC0C074, 0x969C66},
    {Cells::SUMMIT, 0xD6D08A, 0xACAE76},
    {Cells::LONG_GRASS, 0xB8B254, 0x6E8048},
    {Cells::MUD, 0x94804E, 0x686040},
    {"Tt", 0x7C9650, 0x5C7A4C},
    {Cells::FOREST, 0x4E7A38, 0x406844},
    {Cells::WATER, 0x72B0A4, 0x5E8878},
    {Cells::DEPTHS, 0x2C6070, 0x223E44},
    {"=+", 0xE4CE9A, 0xB8AC80},
    {Cells::PAVING, 0xE4DCC4, 0xB8BAA6},
    {"WA", 0x6A5C4C, 0x4E4A40},
    {Cells::WALL, 0x463C34, 0x1E261E},
}};

/// Which cells, and those just beyond the block, are of some kinds.
class Mask {
public:
    // Stored with a ring of cells just outside the block, so index 0 is cell (-1, -1). The layout
    // is asked about those too, which lets the blending carry on across the block's edge.
    Mask(const BlockLayout &layout, std::string_view cells) {
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
                _inside[y * SIDE + x] = layout.Is({x - 1, y - 1}, cells) ? 1.0F : 0.0F;
    }

    /// How much of the ground at a point, given in cells, is of those kinds, softened over about
    /// a cell, so that shores and the edges of woods come out round rather than stepped.
    float Share(Vec2 point) const {
        constexpr float REACH = 0.4F;
        float sum = 0;
        for (const Vec2 offset :
             {Vec2{-REACH, -REACH}, {REACH, -REACH}, {-REACH, REACH}, {REACH, REACH}})
            sum += Blend(point + offset);
        return sum / 4;
    }

private:
    static constexpr int SIDE = BlockLayout::SIZE + 2;

    float At(int x, int y) const {
        return _inside[std::clamp(y + 1, 0, SIDE - 1) * SIDE + std::clamp(x + 1, 0, SIDE - 1)];
    }

    /// Blended between the centres of the four cells around the point.
    float Blend(Vec2 point) const {
        // floor, not a plain cast: -0.73 must give -1, where a cast gives 0 and t would be
        // negative.
        const int x = static_cast<int>(std::floor(point.x));
        const int y = static_cast<int>(std::floor(point.y));
        const Vec2 t = point - Vec2{static_cast<float>(x), static_cast<float>(y)};
        return Lerp(Lerp(At(x, y), At(x + 1, y), t.x), Lerp(At(x, y + 1), At(x + 1, y + 1), t.x),
                    t.y);
    }

    std::array<float, SIDE * SIDE> _inside{};
};

Bitmap Paint(const BlockLayout &layout) {
    constexpr int SIDE = BlockLayout::SIZE * PIXELS_PER_CELL;
    const bool grassland = layout.ground == GroundType::GRASSLAND;
    // Cell centres lie on whole numbers. Pixels 0, 1 and 2 fall at -0.33, 0 and 0.33, all within
    // cell 0.
    const auto inCells = [](int pixel) {
        return (static_cast<float>(pixel) + 0.5F) / PIXELS_PER_CELL - 0.5F;
    };
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
    std::vector<Mask> masks;
    masks.reserve(INKS.size());
    for (const Ink &ink : INKS)
        masks.emplace_back(layout, ink.cells);
    Bitmap picture(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            Color color;
            for (std::size_t i = 0; i < INKS.size(); ++i) {
                const Ink &ink = INKS[i];
                const float share = masks[i].Share({inCells(x), inCells(y)});
                // The narrow range keeps edges crisp: a share of 0.45 lays the ink on at a
                // quarter, one of 0.5 at half.
                color = Lerp(color, Color::Hex(grassland ? ink.onGrassland : ink.inSwamp),
                             InverseLerp(0.4F, 0.6F, share));
            }
            // Cell row 0 goes to the last pixel rows. The texture corners in Draw, (0, 1) to (1,
            // 0), turn the picture to match, so the two must change together.
            picture.At(x, SIDE - 1 - y) = {byte(color.r), byte(color.g), byte(color.b), 255};
        }
    }
    return picture;
}

} // namespace

MinimapPatch::MinimapPatch(BlockLayout layout) : _layout(std::move(layout)) {
    SetSorting(SortingLayer::Ground, -1);
}

void MinimapPatch::Draw(DrawList &list) {
    if (!_texture)
        _texture = std::make_unique<Texture>(Paint(_layout));
    list.AddQuad(_texture.get(), AREA, {0, 1}, {1, 0}, GetNode().World(), Colors::WHITE);
}

// Must cover the same AREA that Draw fills.
Rect MinimapPatch::WorldBounds() const { return GetNode().World().Bounds(AREA); }

} // namespace lochos

#include "content/blocks/block_builder.h"
#include "content/blocks/cell_shapes.h"
#include "content/blocks/tile_sets.h"
#include "engine/render/sprite_field.h"
#include "engine/scene/node.h"

namespace lochos {
namespace {

/// One kind of thing strewn over some cells.
struct Sowing {
    std::string_view sprite;
    std::string_view cells;
    /// How many to a cell, on average.
    float onGrassland;
    float inSwamp;
    /// When not empty, one of the cells around must be of these kinds.
    std::string_view beside = {};
    /// It is wider than a cell, so all the cells around must be like its own.
    bool wide = false;
};

/// What soldiers walk over, from the bottom up.
constexpr std::array<Sowing, 25> UNDERFOOT{{
    {"weeds", "=+,", 0.3F, 0.4F},
    {"bare_earth", "+", 0.3F, 0.45F},
    {"shoal", "~", 0.8F, 0.8F, {}, true},
    {"bare_earth", ".hHt", 0.12F, 0.06F},
    {"puddle", ",", 0.45F, 0.55F},
    {"puddle", ".\"t", 0, 0.12F},
    {"stones", "=", 0.05F, 0.04F},
    {"flowers", ".hHt", 0.4F, 0.12F},
    {"lilies", "~D", 0.14F, 0.35F},
    {"lilies", "~", 0.2F, 0.3F, Cells::DEPTHS},
    {"stones", ".hH,t", 0.13F, 0.07F},
    {"stones", "~#", 0.12F, 0.04F},
    {"stones", ".+,", 0.7F, 0.7F, Cells::MASONRY},
    {"stones", ".", 0.3F, 0.1F, "#hH"},
    {"log", "Tt", 0.14F, 0.2F},
    {"log", ".,~", 0.01F, 0.05F},
    {"trunk", "T", 1, 1},
    {"fern", "Tt", 0.9F, 1.1F},
    {"fern", ".", 0.04F, 0.3F},
    {"reeds", ",\"", 0.04F, 0.3F},
    {"tussocks", "\"", 3.4F, 3.4F},
    {"tussocks", ".,hH", 0.04F, 0.1F},
    {"bush", ".", 0.05F, 0.04F},
    {"bush", ".\"", 0.4F, 0.25F, "#WTt"},
    {"bush", "Tt", 0.7F, 0.6F},
}};

/// What stands on top of cliffs and thickets.
constexpr std::array<Sowing, 5> ON_WALLS{{
    {"tussocks", "#", 0.25F, 0},
    {"boulder", "#", 0.3F, 0},
    {"bush", "#", 0.6F, 0},
    {"snag", "#", 0.02F, 0.3F},
    {"tree", "#", 0.35F, 0.15F},
}};

/// What soldiers walk under.
constexpr std::array<Sowing, 5> OVERHEAD{{
    {"tree", ".", 0.12F, 0.08F, "#T"},
    {"snag", "t,", 0.01F, 0.07F},
    {"tree", "t", 0.65F, 0.6F},
    {"tree", "T", 1, 1},
    {"tree_large", "T", 1, 1},
}};

class Sower {
public:
    Sower(const BlockLayout &layout, Random &random)
        : _layout(layout), _random(random), _group(GroupOf(layout.ground)) {}

    /// `stray` is how far from the middle of its cell a thing may lie.
    void Sow(SpriteField &field, std::span<const Sowing> sowings, float stray) {
        for (const Sowing &sowing : sowings) {
            const auto &sprites = Variants(_group, sowing.sprite);
            const bool grassland = _layout.ground == GroundType::GRASSLAND;
            const float density = grassland ? sowing.onGrassland : sowing.inSwamp;
            for (const Vec2i cell : BlockLayout::AllCells()) {
                if (!Suits(sowing, cell))
                    continue;
                // Several in one cell go round its middle, to cover it evenly.
                const int count = static_cast<int>(density + _random.Value() * 0.999F);
                Vec2 offset = Vec2{0, stray}.Rotated(_random.Range(0.0F, 360.0F));
                for (int i = 0; i < count; ++i) {
                    offset = offset.Rotated(360 / static_cast<float>(count));
                    const float reach = _random.Range(count > 1 ? 0.7F : 0.2F, 1.0F);
                    Put(field, sprites, BlockLayout::CenterOf(cell) + offset * reach);
                }
            }
        }
    }

    /// Reeds stand in beds along the line where shallows meet soft ground.
    void LineShores(SpriteField &field) {
        const auto &reeds = Variants(_group, "reeds");
        const float share = _layout.ground == GroundType::GRASSLAND ? 0.45F : 0.7F;
        for (const Vec2i cell : BlockLayout::AllCells()) {
            for (const Vec2i step : STEPS) {
                if (!_layout.Is(cell, Cells::SHALLOWS) || !_layout.Is(cell + step, ".,\"t") ||
                    _random.Value() > share)
                    continue;
                const Vec2 shore =
                    Lerp(BlockLayout::CenterOf(cell), BlockLayout::CenterOf(cell + step), 0.42F);
                const Vec2 along{static_cast<float>(step.y), static_cast<float>(step.x)};
                for (int i = _random.Range(1, 4); i > 0; --i)
                    Put(field, reeds, shore + along * _random.Range(-1.8F, 1.8F));
            }
        }
    }

    /// One picture squarely on each cell of a kind.
    void Build(SpriteField &field, std::string_view cells, std::string_view sprite,
               Vec2 shift = {}) {
        const auto &sprites = Variants("scenery", sprite);
        for (const Vec2i cell : BlockLayout::AllCells())
            if (_layout.Is(cell, cells))
                field.Add(_random.Pick(sprites), BlockLayout::CenterOf(cell) + shift);
    }

private:
    bool Suits(const Sowing &sowing, Vec2i cell) const {
        const auto same = [&](Vec2i other) { return _layout.Is(other, sowing.cells); };
        if (sowing.wide &&
            !std::ranges::all_of(STEPS, [&](Vec2i step) { return same(cell + step); }))
            return false;
        return same(cell) && (sowing.beside.empty() || _layout.Touches(cell, sowing.beside));
    }

    void Put(SpriteField &field, const std::vector<Sprite> &sprites, Vec2 position) {
        const Sprite sprite = _random.Pick(sprites);
        field.Add(sprite, position, _random.Range(0.85F, 1.1F));
    }

    const BlockLayout &_layout;
    Random &_random;
    std::string _group;
};

} // namespace

void BlockSteps::Scatter(Node &root, const BlockLayout &layout, Random &random) {
    Sower sower(layout, random);
    Node &node = root.AddChild("Scatter");

    auto &low = node.Add<SpriteField>(SortingLayer::Terrain, SCATTER_ORDER);
    sower.Sow(low, UNDERFOOT, 1.9F);
    sower.LineShores(low);
    sower.Sow(low, ON_WALLS, 1.2F);
    sower.Build(low, Cells::MASONRY, "masonry_shade", {0.45F, -0.5F});
    sower.Build(low, Cells::MASONRY, "masonry");
    sower.Build(low, Cells::TENT, "tent");

    auto &canopy = node.Add<SpriteField>(SortingLayer::Canopy, 0);
    canopy.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    sower.Sow(canopy, OVERHEAD, 2);
}

} // namespace lochos

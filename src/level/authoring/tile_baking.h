#pragma once

#include "engine/core/event.h"
#include "level/authoring/block_tool.h"

#include <map>
#include <memory>
#include <vector>

// Baking puts plain tiles in the place of rule tiles, showing exactly what the rules chose.

namespace lochos {

/// Stands in for a rule tile, and reports what its rules make of each cell.
class MockRuleTile final : public RuleTile {
public:
    explicit MockRuleTile(std::shared_ptr<RuleTile> real)
        : RuleTile(*real), _real(std::move(real)) {}

    Event<Cell, const TileData &> OnGetTileData;

    const std::shared_ptr<RuleTile> &RealTile() const { return _real; }
    void SetRealTile(std::shared_ptr<RuleTile> value) { _real = std::move(value); }
    void ClearEvent() { OnGetTileData.Clear(); }

    void GetTileData(Cell cell, const Tilemap &map, TileData &data) override;
    bool Joins(const TileBase *neighbour) const override;

private:
    std::shared_ptr<RuleTile> _real;
};

/// Holds every plain tile that baking may use. The last one to wake is the instance.
class ConvertTileResourceManager final : public Component {
public:
    std::vector<std::shared_ptr<Tile>> resourseToConvert;

    static ConvertTileResourceManager *Instance() { return _instance; }

    void OnAwake() override { _instance = this; }

private:
    static inline Ref<ConvertTileResourceManager> _instance;
};

/// Bakes every tile map of the block.
class ConvertRuleTileToSimpleTile final : public BlockTool {
public:
    /// Thrown when there are no plain tiles, or none for a sprite that a rule chose.
    static constexpr const char *exmes =
        "Нужно создать менеджер ресурсов и закинуть туда ВСЕ тайлы, которые будут использоваться "
        "для конвертации.\r\nА иначе, префабы не сохранятся у будет жопаблять!!!!!";

    void Execute() override;

private:
    using ResolvedTiles = std::map<std::pair<int, int>, TileData>;
    using MockTiles = std::vector<MockRuleTile *>;

    void ConvertAll(const std::vector<Tilemap *> &maps);
    void ConverteToSimpleTile(Tilemap &map);
    void SubscribeAllTiles(const Tilemap &map, ResolvedTiles &tiles, MockTiles &subscribedTiles);
    static void SetAllTiles(Tilemap &map, const ResolvedTiles &tiles);

    std::map<const RuleTile *, std::shared_ptr<MockRuleTile>> old_new_Tiles;
};

/// Puts the real rule tiles back where a baking that failed has left their stand-ins.
class ConvertMockRuleTileToRealRuleTile final : public BlockTool {
public:
    void Execute() override;

private:
    static void ConverteToBseTile(Tilemap &map);
};

} // namespace lochos

#include "level/authoring/tile_baking.h"

#include "engine/core/log.h"

#include <fmt/core.h>

namespace lochos {

void MockRuleTile::GetTileData(Cell cell, const Tilemap &map, TileData &data) {
    RuleTile::GetTileData(cell, map, data);
    OnGetTileData.Raise(cell, data);
}

bool MockRuleTile::Joins(const TileBase *neighbour) const {
    return _real->Joins(neighbour == this ? _real.get() : neighbour);
}

void ConvertRuleTileToSimpleTile::Execute() {
    const auto *manager = ConvertTileResourceManager::Instance();
    if (!manager || manager->resourseToConvert.empty())
        throw std::runtime_error(exmes);
    ConvertAll(InGroundTiles<Tilemap>());
}

void ConvertRuleTileToSimpleTile::ConvertAll(const std::vector<Tilemap *> &maps) {
    old_new_Tiles.clear();
    for (Tilemap *map : maps) {
        ConverteToSimpleTile(*map);
        ResolvedTiles tiles;
        MockTiles subscribedTiles;
        SubscribeAllTiles(*map, tiles, subscribedTiles);
        map->RefreshAllTiles();
        for (MockRuleTile *mock : subscribedTiles)
            mock->ClearEvent();
        SetAllTiles(*map, tiles);
        Log::Info(
            fmt::format("Convrting tilemap to mock tiles in {} completed", map->GetNode().Name()));
    }
}

void ConvertRuleTileToSimpleTile::ConverteToSimpleTile(Tilemap &map) {
    for (const Cell cell : FilledCells(map)) {
        const auto real = std::dynamic_pointer_cast<RuleTile>(map.GetTile(cell));
        if (!real || dynamic_cast<MockRuleTile *>(real.get()))
            continue;
        std::shared_ptr<MockRuleTile> &mock = old_new_Tiles[real.get()];
        if (!mock)
            mock = std::make_shared<MockRuleTile>(real);
        map.SetTile(cell, mock);
    }
}

void ConvertRuleTileToSimpleTile::SubscribeAllTiles(const Tilemap &map, ResolvedTiles &tiles,
                                                    MockTiles &subscribedTiles) {
    for (const Cell cell : FilledCells(map)) {
        auto *mock = dynamic_cast<MockRuleTile *>(map.GetTile(cell).get());
        // One handler hears about all cells of its tile, so a second subscription would only
        // repeat the work.
        if (!mock || std::ranges::count(subscribedTiles, mock) > 0)
            continue;
        mock->OnGetTileData.Add(this, [&tiles](Cell resolved, const TileData &data) {
            tiles[{resolved.x, resolved.y}] = data;
        });
        subscribedTiles.push_back(mock);
    }
}

void ConvertRuleTileToSimpleTile::SetAllTiles(Tilemap &map, const ResolvedTiles &tiles) {
    const auto &plainTiles = ConvertTileResourceManager::Instance()->resourseToConvert;
    for (const auto &[position, data] : tiles) {
        const auto plain = std::ranges::find(plainTiles, data.sprite, &Tile::sprite);
        // Cells handled before the missing sprite already hold plain tiles when this throws.
        if (plain == plainTiles.end())
            throw std::runtime_error(exmes);
        const Cell cell{position.first, position.second};
        map.SetTile(cell, *plain);
        map.SetTransformMatrix(cell, data.transform);
        map.SetTileFlags(cell, data.flags);
    }
}

void ConvertMockRuleTileToRealRuleTile::Execute() {
    for (Tilemap *map : InGroundTiles<Tilemap>())
        ConverteToBseTile(*map);
}

void ConvertMockRuleTileToRealRuleTile::ConverteToBseTile(Tilemap &map) {
    for (const Cell cell : FilledCells(map))
        if (const auto mock = std::dynamic_pointer_cast<MockRuleTile>(map.GetTile(cell)))
            map.SetTile(cell, mock->RealTile());
    map.RefreshAllTiles();
    Log::Info(fmt::format("Convrting tilemap to real tiles in {} completed", map.GetNode().Name()));
}

} // namespace lochos

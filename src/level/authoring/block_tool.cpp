/*
 * Runs a tool once as it wakes and gives the tools their shared lookups, by name among the block's
 * children and by cell in its maps.
 */
#include "level/authoring/block_tool.h"

#include <fmt/core.h>

namespace lochos {

void BlockTool::OnAwake() {
    Execute();
    // Reached only when Execute returns, so a tool that throws stays on the node.
    DestroyImmediate();
}

Node &BlockTool::GroundTiles() const { return ChildContaining(GetNode(), "GroundTiles"); }

Node &BlockTool::ChildContaining(const Node &parent, std::string_view text) {
    if (Node *child = Tools::Others::FindChildWithNameContains(parent, text))
        return *child;
    throw std::runtime_error(fmt::format("{} has no child \"{}\"", parent.Path(), text));
}

std::vector<Cell> BlockTool::FilledCells(const Tilemap &map) {
    std::vector<Cell> cells;
    const CellRange range = map.Bounds();
    for (int y = range.min.y; y < range.max.y; ++y)
        for (int x = range.min.x; x < range.max.x; ++x)
            if (map.HasTile({x, y}))
                cells.push_back({x, y});
    return cells;
}

} // namespace lochos

#pragma once

#include "battle/tools.h"
#include "engine/render/tilemap.h"
#include "engine/scene/node.h"

#include <vector>

namespace lochos {

/// A step in preparing a map block. It does its work as soon as it wakes on the block's root and
/// then removes itself, so none is ever present in play.
class BlockTool : public Component {
public:
    virtual void Execute() = 0;

    void OnAwake() final;

protected:
    /// The block's child that holds its tile maps. Throws when there is none.
    Node &GroundTiles() const;
    /// Every such component on or below that child.
    template <class T> std::vector<T *> InGroundTiles() const {
        return Tools::Others::GetAllComponentsWithAllChildrens<T>(GroundTiles());
    }

    /// The first direct child whose name contains the text. Throws when there is none.
    static Node &ChildContaining(const Node &parent, std::string_view text);
    /// The cells of a map that hold a tile.
    static std::vector<Cell> FilledCells(const Tilemap &map);
};

} // namespace lochos

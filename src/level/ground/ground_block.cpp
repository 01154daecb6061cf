/*
 * Swaps a block's state for the stored record that its type and node name lead to.
 */
#include "level/ground/ground_block.h"

#include "data/text/file_management.h"
#include "engine/storage/resources.h"
#include "level/ground/ground.h"

#include <stdexcept>

namespace lochos {

void GroundBlock::LoadBlockStateFromFile() {
    // The type held now picks the folder, so set it before the record overwrites it.
    const std::string path = std::string(Ground::PATH_TO_GRIDS) +
                             Ground::PATH_TO_BLOCK_OF_TYPE(block.type) + GetNode().Name();
    const std::optional<std::string> text = Resources::Get().LoadText(path);
    if (!text)
        throw std::runtime_error("There is no map block record " + path);
    block = Tools::FileManagement::Deserialize(*text, path);
}

} // namespace lochos

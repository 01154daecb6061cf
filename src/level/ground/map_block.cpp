/*
 * Composes the name of a block from its sides, exit and land.
 */
#include "level/ground/map_block.h"

#include <fmt/format.h>

#include <algorithm>

namespace lochos {

std::string MapBlock::ToString() {
    // Enum order puts BOTTOM first, whatever order the sides came in.
    std::ranges::sort(Entrance);
    std::string name = "[ ";
    for (const Direction side : Entrance)
        name += fmt::format("({}) ", NameOf(side));
    name += ']';
    if (HasExit)
        name += fmt::format(" [{}{}]", ExitString, NameOf(Exit));
    return name + fmt::format(" [{}]", NameOf(type));
}

} // namespace lochos

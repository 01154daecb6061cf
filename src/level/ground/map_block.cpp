#include "level/ground/map_block.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace lochos {

std::string_view NameOf(MapBlock::Direction side) {
    static constexpr std::array<std::string_view, 4> NAMES{"BOTTOM", "TOP", "LEFT", "RIGHT"};
    return NAMES.at(static_cast<std::size_t>(side));
}

std::string MapBlock::ToString() {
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

#pragma once

#include <cstdint>
#include <string_view>

namespace lochos {

/// The lands that a campaign passes through, in order.
enum class GroundType : std::uint8_t { GRASSLAND, SWAMP };

/// The name of the value, as it stands in the names and folders of map blocks.
constexpr std::string_view NameOf(GroundType type) {
    return type == GroundType::GRASSLAND ? "GRASSLAND" : "SWAMP";
}

} // namespace lochos

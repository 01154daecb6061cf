#pragma once

#include "engine/storage/enum_names.h"

#include <cstdint>

namespace lochos {

/// The lands that a campaign passes through, in order.
enum class GroundType : std::uint8_t { GRASSLAND, SWAMP };

constexpr auto EnumNames(GroundType) {
    using enum GroundType;
    return std::array{EnumName{GRASSLAND, "GRASSLAND"}, EnumName{SWAMP, "SWAMP"}};
}

} // namespace lochos

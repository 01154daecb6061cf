#pragma once

#include "engine/storage/enum_names.h"

namespace lochos {

/// ANY stands for all three, where an operation accepts it.
enum class Currency { SILVER, GOLD, EXPIRIENCE, ANY };

constexpr auto EnumNames(Currency) {
    using enum Currency;
    return std::array{EnumName{SILVER, "SILVER"}, EnumName{GOLD, "GOLD"},
                      EnumName{EXPIRIENCE, "EXPIRIENCE"}, EnumName{ANY, "ANY"}};
}

} // namespace lochos

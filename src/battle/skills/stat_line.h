#pragma once

#include "battle/items/description.h"
#include "data/text/string_formats.h"

namespace lochos {

/// One of a skill's own numbers, as a line of its description.
inline Description::DescriptionItem StatLine(const std::string &caption, float value) {
    return {caption, FormatNumber(value, StringFormats::floatNumber), true};
}

} // namespace lochos

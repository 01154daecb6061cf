#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace lochos {

/// The separators and signs with which numbers are written.
struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string positiveSign = "+";
    std::string negativeSign = "-";
};

/// Writes a number by a pattern such as "0.##", "+0.%;-0.%" or "#,0".
///
///   0  a digit that is always shown        #  a digit shown when it is significant
///   .  the decimal separator               ,  between digits: groups of three
///   %  times 100, with a percent sign      ;  what follows is the pattern for negative numbers
///
/// Any other character stands for itself. Halves round away from zero, and a number that rounds
/// to zero is not negative.
std::string FormatNumber(double value, std::string_view pattern, const NumberFormat &format = {});

/// A float counts as the seven digits that it holds, so 0.285F is a half and rounds up.
std::string FormatNumber(float value, std::string_view pattern, const NumberFormat &format = {});

std::string FormatNumber(std::integral auto value, std::string_view pattern,
                         const NumberFormat &format = {}) {
    return FormatNumber(static_cast<double>(value), pattern, format);
}

} // namespace lochos

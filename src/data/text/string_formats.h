#pragma once

#include "engine/core/number_pattern.h"

#include <string_view>

/// The patterns for FormatNumber with which the game shows amounts, stats and percentages.
namespace lochos::StringFormats {

inline constexpr std::string_view floatNumber = "0.##";
inline constexpr std::string_view floatNumberPercent = "0.##%";
inline constexpr std::string_view floatSignNumber = "+0.##;-0.##";
inline constexpr std::string_view floatSignNumberPercent = "+0.##%;-0.##%";
inline constexpr std::string_view intNumber = "0.";
inline constexpr std::string_view intNumberPercent = "0.%";
inline constexpr std::string_view intSignNumber = "+0.;-0.";
inline constexpr std::string_view intSignNumberPercent = "+0.%;-0.%";
inline constexpr std::string_view intSeparatorNumber = "#,0";
inline constexpr std::string_view intSeparatorSignNumber = "+#,0;-#,0";

/// Groups thousands with a space: 1 234 567.
inline const NumberFormat nfi{.groupSeparator = " "};
inline const NumberFormat nfiSign{.groupSeparator = " ", .positiveSign = "+", .negativeSign = "-"};

} // namespace lochos::StringFormats

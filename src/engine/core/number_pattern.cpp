/*
 * Writes a number by a pattern, rounding in decimal text rather than in binary. Format picks the
 * part of the pattern that fits the sign, Section cuts it into prefix, whole, fraction and suffix,
 * and Round turns the magnitude into digits, as many after the point as the fraction has places.
 * WriteWhole then lays the whole digits into their places, and Format joins the pieces.
 */
#include "engine/core/number_pattern.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lochos {
namespace {

constexpr std::string_view PLACES = "0#";

/// One section of a pattern, taken apart.
struct Section {
    std::string_view prefix;
    std::string_view whole;
    std::string_view fraction;
    std::string_view suffix;
    bool percent = false;

    explicit Section(std::string_view text) : percent(text.find('%') != text.npos) {
        const auto first = std::min(text.find_first_of("0#."), text.size());
        // Without any place find_last_of gives npos, and npos + 1 is 0, so max keeps `end` at
        // `first` and the whole text becomes the prefix. "+0.%" gives prefix "+", whole "0", an
        // empty fraction and suffix "%".
        const auto end = std::max(text.find_last_of("0#.") + 1, first);
        prefix = text.substr(0, first);
        suffix = text.substr(end);
        whole = text.substr(first, end - first);
        if (const auto point = whole.find('.'); point != whole.npos) {
            fraction = whole.substr(point + 1);
            whole = whole.substr(0, point);
        }
    }
};

/// The digits before and after the point, without leading and trailing zeros.
struct Digits {
    std::string whole;
    std::string fraction;
};

// Rounds in decimal, since most halves have no exact binary form.
Digits Round(double magnitude, int significant, const Section &section) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significant - 1);
    const auto exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // A percent moves the point two places instead of multiplying: 0.125 has the digits 125 and
    // point 0, which becomes 2, so 12.5.
    int point = std::stoi(scientific.substr(exponentAt + 1)) + 1 + (section.percent ? 2 : 0);

    // At least one leading zero, to take a carry.
    const int padding = std::max(1, 1 - point);
    digits.insert(0, static_cast<std::size_t>(padding), '0');
    point += padding;

    const std::size_t kept = static_cast<std::size_t>(point) + section.fraction.size();
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    // 9.99 by "0.#" is padded to 0999..., cut to 099 and carried to 100, which makes the whole 10.
    // The padded zero stops the loop at the latest.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    Digits result{digits.substr(0, static_cast<std::size_t>(point)),
                  digits.substr(static_cast<std::size_t>(point))};
    result.whole.erase(0, result.whole.find_first_not_of('0'));
    result.fraction.erase(result.fraction.find_last_not_of('0') + 1);
    return result;
}

std::string WriteWhole(std::string digits, std::string_view pattern, const NumberFormat &format) {
    // From the first 0 on, a # forces a digit too: "0##" shows at least three.
    const std::string_view forced = pattern.substr(std::min(pattern.find('0'), pattern.size()));
    const auto isPlace = [](char c) { return PLACES.find(c) != PLACES.npos; };
    const auto least = static_cast<std::size_t>(std::ranges::count_if(forced, isPlace));
    if (digits.size() < least)
        digits.insert(0, least - digits.size(), '0');

    if (pattern.find(',') != pattern.npos) {
        for (std::size_t at = digits.size(); at > 3; at -= 3)
            digits.insert(at - 3, format.groupSeparator);
        return digits;
    }

    // Fill the places from the right; digits that find none go in front.
    std::string text;
    // With 12345 and "00-00" the places take 5, 4, 3 and 2, and the leftover 1 goes in front:
    // "123-45".
    for (auto c = pattern.rbegin(); c != pattern.rend(); ++c) {
        if (!isPlace(*c)) {
            text.insert(text.begin(), *c);
        } else if (!digits.empty()) {
            text.insert(text.begin(), digits.back());
            digits.pop_back();
        }
    }
    return digits + text;
}

std::string Format(double value, int significant, std::string_view pattern,
                   const NumberFormat &format) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";

    const auto split = pattern.find(';');
    const bool ownSection = value < 0 && split != pattern.npos;
    const Section section(ownSection ? pattern.substr(split + 1) : pattern.substr(0, split));
    Digits digits = Round(std::abs(value), significant, section);
    // -0.004 by "0.00" leaves no digits, so it is written anew as 0, with the positive pattern and
    // no sign. The inner call cannot come here again, since 0 is not below 0.
    if (value < 0 && digits.whole.empty() && digits.fraction.empty())
        return Format(0, significant, pattern, format);

    std::string text = value < 0 && !ownSection ? format.negativeSign : "";
    text += section.prefix;
    text += WriteWhole(digits.whole, section.whole, format);
    // Round trimmed the trailing zeros; those up to the last 0 of the pattern come back here, so 2
    // by "0.0#" gives "2.0".
    digits.fraction.resize(std::max(digits.fraction.size(), section.fraction.rfind('0') + 1), '0');
    if (!digits.fraction.empty())
        text += format.decimalSeparator + digits.fraction;
    text += section.suffix;
    return text;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern, const NumberFormat &format) {
    // Fifteen digits hide the binary error: 1.005 is stored slightly too low, yet reads as
    // 1.00500000000000 here and gives "1.01" by "0.00".
    return Format(value, 15, pattern, format);
}

std::string FormatNumber(float value, std::string_view pattern, const NumberFormat &format) {
    return Format(value, 7, pattern, format);
}

} // namespace lochos

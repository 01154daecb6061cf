#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace lochos {

/// One value of an enumeration, and its name in data files. An enumeration that is stored or tuned
/// lists them all in a function beside it:
///
///     constexpr auto EnumNames(Side) {
///         return std::array{EnumName{Side::LEFT, "LEFT"}, EnumName{Side::RIGHT, "RIGHT"}};
///     }
template <class E> struct EnumName {
    E value;
    std::string_view name;
};

template <class E> EnumName(E, const char *) -> EnumName<E>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

/// Empty for a value that is not listed.
template <NamedEnum E> constexpr std::string_view NameOf(E value) {
    for (const auto &entry : EnumNames(E{}))
        if (entry.value == value)
            return entry.name;
    return {};
}

template <NamedEnum E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto &entry : EnumNames(E{}))
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

} // namespace lochos

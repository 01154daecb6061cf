/*
 * Keeps all texts in one array and reaches them in two ways. Here text_keys.inc is expanded into
 * the Key enum, the table of names and the accessor functions, so the position of a key is its
 * index throughout. The accessors index the array directly, while Find and Set look the name up in
 * a hash map first.
 */
#include "localized_strings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace lochos {
namespace {

enum class Key : std::uint16_t {
#define LOCHOS_TEXT(key) key,
#include "text_keys.inc"
#undef LOCHOS_TEXT
    // Must stay behind the keys: with three of them they are 0 to 2, and COUNT is 3.
    COUNT
};

constexpr auto KEY_COUNT = static_cast<std::size_t>(Key::COUNT);

constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES{
#define LOCHOS_TEXT(key) #key,
#include "text_keys.inc"
#undef LOCHOS_TEXT
};

// Built on first use, so that another file's static initialiser may read a text.
std::array<std::string, KEY_COUNT> &Texts() {
    static std::array<std::string, KEY_COUNT> texts;
    return texts;
}

std::string *FindText(std::string_view key) {
    // Built once, at the first lookup. Its keys are views of string literals, so they never
    // dangle.
    static const auto indexByName = [] {
        std::unordered_map<std::string_view, std::size_t> indices;
        for (std::size_t i = 0; i < KEY_COUNT; ++i) {
            indices.emplace(KEY_NAMES[i], i);
        }
        return indices;
    }();
    const auto found = indexByName.find(key);
    return found == indexByName.end() ? nullptr : &Texts()[found->second];
}

} // namespace

#define LOCHOS_TEXT(key)                                                                           \
    const std::string &LocalizedStrings::key() {                                                   \
        return Texts()[static_cast<std::size_t>(Key::key)];                                        \
    }
#include "text_keys.inc"
#undef LOCHOS_TEXT

const std::string *LocalizedStrings::Find(std::string_view key) { return FindText(key); }

bool LocalizedStrings::Set(std::string_view key, std::string value) {
    std::string *const slot = FindText(key);
    if (slot == nullptr) {
        return false;
    }
    *slot = std::move(value);
    return true;
}

std::span<const std::string_view> LocalizedStrings::Keys() { return KEY_NAMES; }

void LocalizedStrings::Reset() {
    // Clears the strings in place, since callers may hold references to them.
    for (std::string &slot : Texts()) {
        slot.clear();
    }
}

} // namespace lochos

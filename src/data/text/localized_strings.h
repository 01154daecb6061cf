#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lochos {

/// Every text that the player reads, in the language loaded last. Each key of text_keys.inc is a
/// function here, as in `LocalizedStrings::got_it()`, so a mistyped key does not compile.
///
/// A text is empty until a language file sets it. References stay valid for the life of the
/// process and follow a change of language. Main thread only.
class LocalizedStrings {
public:
    LocalizedStrings() = delete;

#define LOCHOS_TEXT(key) static const std::string &key();
#include "text_keys.inc"
#undef LOCHOS_TEXT

    /// The text of a key (case-sensitive), or null when there is no such key.
    [[nodiscard]] static const std::string *Find(std::string_view key);

    /// Replaces the text of a key. False, with nothing changed, when there is no such key.
    [[nodiscard]] static bool Set(std::string_view key, std::string value);

    /// All keys, in the table's order.
    [[nodiscard]] static std::span<const std::string_view> Keys();

    /// Empties every text, as before the first language was loaded.
    static void Reset();
};

} // namespace lochos

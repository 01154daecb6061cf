#pragma once

#include "engine/ui/text_style.h"

#include <optional>
#include <string_view>
#include <vector>

namespace lochos {

class Font;

/// Takes the first character off UTF-8 text that is not empty. A broken one reads as '?'.
char32_t TakeCharacter(std::string_view &text);

/// Reads a text character by character, and keeps track of the tags that it passes.
class RichTextReader {
public:
    /// Both must outlast the reader.
    RichTextReader(std::string_view text, const TextStyle &style);

    /// The next character to show, or nothing at the end.
    std::optional<char32_t> Next();

    // What holds for the character that was read last.
    Font &FontFor(char32_t character) const;
    std::optional<Color> GetColor() const;
    std::optional<Color> Highlight() const;

private:
    bool ApplyTag(std::string_view tag);

    std::string_view _rest;
    const TextStyle &_style;
    int _bold = 0;
    int _italic = 0;
    std::vector<std::string_view> _families;
    std::vector<Color> _colors;
    std::vector<Color> _highlights;
};

} // namespace lochos

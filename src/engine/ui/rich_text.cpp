/*
 * Decodes UTF-8 text into the characters to show and tracks the styling that its tags switch on
 * and off. Next drives it: it hands each closed tag to ApplyTag, which updates two depth counters
 * and three stacks, and it returns the first character that belongs on screen. FontFor, GetColor
 * and Highlight read that same state, so a caller must ask them before it calls Next again.
 */
#include "engine/ui/rich_text.h"

#include "engine/ui/font.h"

#include <bit>
#include <charconv>
#include <stdexcept>

namespace lochos {
namespace {

// Both alphabets keep their small letters 32 places after the capitals, so one subtraction serves
// both. The letter ё lies outside that run and needs its own case.
char32_t Capital(char32_t letter) {
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'а' && letter <= U'я'))
        return letter - (U'a' - U'A');
    return letter == U'ё' ? U'Ё' : letter;
}

/// From "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return {};
    // Eight hex digits just fill the 32 bits. "#FF000080" gives the color FF0000 and an alpha of
    // 128 / 255, about 0.5.
    std::uint32_t value = 0;
    const char *end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return {};
    return text.size() == 7 ? Color::Hex(value)
                            : Color::Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255);
}

template <class T> void PopIfAny(std::vector<T> &stack) {
    if (!stack.empty())
        stack.pop_back();
}

} // namespace

char32_t TakeCharacter(std::string_view &text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length: none for ASCII, two to four for
    // longer characters. A single one marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return U'?';
    // Keeps the payload bits of the lead byte. For the bytes D0 96 that is 0x10, and the loop
    // makes it 0x10 << 6 | 0x16 = 0x416, the letter Ж.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text.empty() ? 0 : text.front());
        // The offending byte stays in the text, so the next call starts at it and a valid
        // character after a broken one survives.
        if (std::countl_one(next) != 1)
            return U'?';
        character = character << 6U | (next & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

RichTextReader::RichTextReader(std::string_view text, const TextStyle &style)
    : _rest(text), _style(style) {}

std::optional<char32_t> RichTextReader::Next() {
    while (!_rest.empty()) {
        if (_style.richText && _rest.front() == '<') {
            const std::size_t end = _rest.find('>');
            // A tag that ApplyTag refuses is not skipped: its '<' falls through and is read as an
            // ordinary character, and the rest follows.
            if (end != std::string_view::npos && ApplyTag(_rest.substr(1, end - 1))) {
                _rest.remove_prefix(end + 1);
                continue;
            }
        }
        const char32_t character = TakeCharacter(_rest);
        if (character == U'\t')
            return U' ';
        // Other control characters, such as a carriage return, are dropped and the loop goes on.
        if (character >= U' ' || character == U'\n')
            return _style.capitals ? Capital(character) : character;
    }
    return {};
}

bool RichTextReader::ApplyTag(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    tag.remove_prefix(closing ? 1 : 0);
    const std::string_view name = tag.substr(0, tag.find('='));
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);

    if (tag == "b" || tag == "i") {
        int &depth = tag == "b" ? _bold : _italic;
        // Depths let equal tags nest: in "<b><b>x</b>y" the y is still bold. The floor of 0 keeps
        // a stray closing tag from cancelling a later opening one.
        depth = std::max(depth + (closing ? -1 : 1), 0);
    } else if (name == "font") {
        if (closing)
            PopIfAny(_families);
        else
            _families.push_back(value);
    } else if (name == "color" || name == "mark") {
        std::vector<Color> &stack = name == "color" ? _colors : _highlights;
        if (closing)
            PopIfAny(stack);
        else if (const auto color = ParseColor(value))
            stack.push_back(*color);
        else
            return false;
    } else {
        return false;
    }
    return true;
}

Font &RichTextReader::FontFor(char32_t character) const {
    const bool bold = _style.bold || _bold > 0;
    const bool italic = _style.italic || _italic > 0;
    Font *font = nullptr;
    // A digit skips the chosen family and goes straight to the default one, which also stands in
    // for a family that is not found.
    if (character < U'0' || character > U'9')
        font = Font::Find(_families.empty() ? _style.font : _families.back(), bold, italic);
    if (!font)
        font = Font::Find(Font::DEFAULT_FAMILY, bold, italic);
    if (!font)
        throw std::runtime_error("The game's fonts are missing from its data folder");
    return *font;
}

std::optional<Color> RichTextReader::GetColor() const {
    return _colors.empty() ? std::nullopt : std::optional(_colors.back());
}

std::optional<Color> RichTextReader::Highlight() const {
    return _highlights.empty() ? std::nullopt : std::optional(_highlights.back());
}

} // namespace lochos

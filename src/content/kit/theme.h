#pragma once

#include "engine/ui/text_style.h"

namespace lochos::kit {

// The palette of painted pottery.
inline constexpr Color GLAZE = Color::Hex(0x17110E);
inline constexpr Color INK = Color::Hex(0x2A1A10);
inline constexpr Color TERRACOTTA = Color::Hex(0xC4622D);
inline constexpr Color CLAY = Color::Hex(0xE8955C);
inline constexpr Color BRONZE = Color::Hex(0xC8963E);
inline constexpr Color GLEAM = Color::Hex(0xF6DC8E);
inline constexpr Color PAPER = Color::Hex(0xF0E0B8);
inline constexpr Color FADED = Color::Hex(0xB5A07C);
inline constexpr Color FADED_INK = Color::Hex(0x6B5134);
inline constexpr Color OWN_SIDE = Color::Hex(0x2F9BF5);
inline constexpr Color ENEMY_SIDE = Color::Hex(0xE5352B);
// The minimap's marks of places: the exit's flag, and the spots that the training points at.
inline constexpr Color MINIMAP_GOLD = Color::Hex(0xFFC81E);
// Gains and losses, on dark ground and on parchment.
inline constexpr Color GOOD = Color::Hex(0x9BD86A);
inline constexpr Color BAD = Color::Hex(0xF0705A);
inline constexpr Color GOOD_INK = Color::Hex(0x24702A);
inline constexpr Color BAD_INK = Color::Hex(0xB3281E);

/// The least width and height of anything that is pressed.
inline constexpr float TOUCH_SIZE = 44;

/// A style of text with its colour. Vary one like this: `Body().Sized(20).Colored(INK)`.
struct TextLook {
    TextStyle style;
    Color color;

    /// The size that it may shrink to keeps its proportion.
    TextLook Sized(float size) const;
    TextLook Colored(Color other) const;
    TextLook Aligned(Align align) const;
    TextLook Centered() const { return Aligned(Align::Center); }
    TextLook Bold() const;
    /// With a dark outline, for text over the battlefield or a picture.
    TextLook Outlined() const;
};

// All shrink by up to a third where they would not fit. Only Body and Note wrap.

/// The name of a screen: 34, spaced gold capitals, centred.
TextLook Title();
/// The name of a panel: 22, spaced gold capitals.
TextLook Heading();
/// The name of a section: 14, spaced clay capitals.
TextLook Subheading();
/// The name of a thing, or the words on a button: 21, bold.
TextLook Name();
/// Running text: 18.
TextLook Body();
/// An aside: 16, faded italics.
TextLook Note();
/// An amount: 19, bold, aligned right.
TextLook Number();

} // namespace lochos::kit

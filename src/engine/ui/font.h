#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lochos {

/// How much of each pixel a glyph covers, from the top row down.
struct GlyphBitmap {
    Vec2i size;
    /// From the pen on the baseline to the upper left corner, with y up.
    Vec2i corner;
    std::vector<std::uint8_t> coverage;
};

/// One face of a family. Its measures are in ems and the same at every resolution, so a text
/// breaks its lines alike on every screen, and without one.
class Font {
public:
    static constexpr std::string_view DEFAULT_FAMILY = "text";
    /// Glyphs are drawn at so many positions within a pixel, which keeps small text evenly spaced.
    static constexpr int PHASES = 4;

    /// Reads `fonts/FAMILY-STYLE.ttf` of the data folder on first use, or else the family's regular
    /// face. Null when there is no such family.
    static Font *Find(std::string_view family, bool bold, bool italic);
    /// Makes another name, such as one that markup uses, stand for a family.
    static void SetAlias(std::string_view name, std::string_view family);

    /// Throws when the file is no font.
    explicit Font(const std::filesystem::path &file);
    ~Font();
    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    /// Draws a glyph with an em of `pixels`, moved right by `phase` / PHASES of a pixel.
    GlyphBitmap Rasterize(char32_t character, float pixels, int phase);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

} // namespace lochos

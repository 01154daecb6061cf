#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lochos {

class Font;
class Texture;
struct GlyphBitmap;

/// Keeps glyphs on textures, each drawn for the very size and position in a pixel that it is shown
/// at. When it has grown too large it starts afresh, between two frames.
class GlyphCache {
public:
    /// Sizes are counted in so many steps to a pixel.
    static constexpr int STEPS = 4;

    struct Request {
        Font *font;
        char32_t character;
        int emSteps;
        /// Above 0 for the glyph's outline in place of the glyph.
        int outlineSteps;
        int phase;

        bool operator==(const Request &) const = default;
    };

    struct Entry {
        /// Null for a glyph with no ink.
        const Texture *texture = nullptr;
        /// In pixels from the pen.
        Rect bounds;
        Vec2 uvMin;
        Vec2 uvMax;
    };

    GlyphCache();
    ~GlyphCache();

    const Entry &Find(const Request &request);

private:
    struct Hash {
        std::size_t operator()(const Request &request) const;
    };

    Entry Store(const GlyphBitmap &bitmap);

    std::unordered_map<Request, Entry, Hash> _entries;
    std::vector<std::unique_ptr<Texture>> _pages;
    /// Glyphs fill the last page in rows.
    Vec2i _cursor;
    int _rowHeight = 0;
    std::uint64_t _lastFrame = 0;
};

} // namespace lochos

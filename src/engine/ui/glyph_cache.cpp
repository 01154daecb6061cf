/*
 * Answers each request with a page texture and the rectangles to draw from it. On the first
 * request for a glyph, Find has the font rasterize it, spreads it for an outline, and passes it to
 * Store, which packs it into rows on the last page. Entries point into the pages, so both are
 * dropped together, and only in the first Find of a new frame. What Find returns must therefore
 * not be kept for a later frame.
 */
#include "engine/ui/glyph_cache.h"

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

#include <utility>

namespace lochos {
namespace {

constexpr int PAGE_SIZE = 1024;
// Compared only when the frame changes, so a single frame may fill more pages.
constexpr std::size_t MOST_PAGES = 8;
/// Clear pixels around each glyph, for the filter to fade into.
constexpr int MARGIN = 1;

/// Spreads the ink by a radius in pixels.
GlyphBitmap Spread(const GlyphBitmap &glyph, float radius) {
    // A radius of 1.5 gives a reach of 2, so the bitmap grows by 4 pixels on each axis.
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphBitmap wide{
        glyph.size + Vec2i{2 * reach, 2 * reach}, glyph.corner + Vec2i{-reach, reach}, {}};
    wide.coverage.resize(static_cast<std::size_t>(wide.size.x) * wide.size.y);
    for (int dy = 0; dy <= 2 * reach; ++dy) {
        for (int dx = 0; dx <= 2 * reach; ++dx) {
            const auto distance = static_cast<float>(std::hypot(dx - reach, dy - reach));
            // Full up to the radius, then fading out over one pixel: with a radius of 1.5,
            // distance 1 weighs 256 and distance 2 weighs 128.
            const int weight = RoundToInt(256 * Clamp01(radius + 1 - distance));
            for (int y = 0; weight > 0 && y < glyph.size.y; ++y) {
                for (int x = 0; x < glyph.size.x; ++x) {
                    const int ink = glyph.coverage[y * glyph.size.x + x] * weight / 256;
                    std::uint8_t &pixel = wide.coverage[(y + dy) * wide.size.x + x + dx];
                    // Copies overlap, and a sum could pass 255, so the strongest wins.
                    pixel = std::max(pixel, static_cast<std::uint8_t>(ink));
                }
            }
        }
    }
    return wide;
}

} // namespace

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

std::size_t GlyphCache::Hash::operator()(const Request &request) const {
    std::size_t hash = std::hash<Font *>{}(request.font) + request.character;
    for (const int part : {request.emSteps, request.outlineSteps, request.phase})
        hash = hash * 8191 + static_cast<std::size_t>(part);
    return hash;
}

const GlyphCache::Entry &GlyphCache::Find(const Request &request) {
    if (std::exchange(_lastFrame, Time::FrameCount()) != Time::FrameCount() &&
        _pages.size() > MOST_PAGES) {
        _entries.clear();
        _pages.clear();
    }
    const auto [found, isNew] = _entries.try_emplace(request);
    if (isNew) {
        const GlyphBitmap bitmap = request.font->Rasterize(
            request.character, static_cast<float>(request.emSteps) / STEPS, request.phase);
        const float outline = static_cast<float>(request.outlineSteps) / STEPS;
        // A glyph without ink keeps its empty entry, which also saves rasterizing it again.
        if (!bitmap.coverage.empty())
            found->second = Store(outline > 0 ? Spread(bitmap, outline) : bitmap);
    }
    return found->second;
}

GlyphCache::Entry GlyphCache::Store(const GlyphBitmap &bitmap) {
    const Vec2i size = bitmap.size + Vec2i{2 * MARGIN, 2 * MARGIN};
    // At x 1000 a patch 30 wide would end at 1030, so it starts a new row below the tallest patch
    // of this one.
    if (_cursor.x + size.x > PAGE_SIZE)
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    // The empty case also covers the time after a purge, when the cursor still holds its old
    // place.
    if (_pages.empty() || _cursor.y + size.y > PAGE_SIZE) {
        _pages.push_back(std::make_unique<Texture>(PAGE_SIZE, PAGE_SIZE));
        _cursor = {};
        _rowHeight = 0;
    }

    // White even where clear, so filtering at the edge blends alpha alone and brings in no dark
    // fringe.
    Bitmap patch(size.x, size.y, {255, 255, 255, 0});
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x)
            patch.At(x + MARGIN, y + MARGIN).a = bitmap.coverage[y * bitmap.size.x + x];
    _pages.back()->Update(_cursor.x, _cursor.y, std::move(patch));

    // The corner is the upper left with y up. For corner (1, 10) and 8 rows, the patch is 10 high
    // and its lower left is (0, 1).
    const Vec2 lowerLeft = ToVec2(bitmap.corner + Vec2i{-MARGIN, MARGIN - size.y});
    // Page rows run downwards, so uvMin, the lower left, has the larger v.
    const Entry entry{_pages.back().get(),
                      {lowerLeft, lowerLeft + ToVec2(size)},
                      ToVec2(_cursor + Vec2i{0, size.y}) / PAGE_SIZE,
                      ToVec2(_cursor + Vec2i{size.x, 0}) / PAGE_SIZE};
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return entry;
}

} // namespace lochos

#include "engine/ui/font.h"

#include "engine/core/app_static.h"
#include "engine/storage/resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace lochos {
namespace {

/// The em in pixels at which measures are taken: large enough for their rounding not to show.
constexpr int MEASURING_EM = 2048;
/// At this resolution a point is a quarter of a pixel, so sizes need not be whole.
constexpr unsigned QUARTER_PIXEL_DPI = 18;

using FacePtr = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Holds the font library open; it counts its users.
struct LibraryUse {
    LibraryUse() { TTF_Init(); }
    ~LibraryUse() { TTF_Quit(); }
    LibraryUse(const LibraryUse &) = delete;
    LibraryUse &operator=(const LibraryUse &) = delete;
};

FacePtr Open(const std::filesystem::path &file, int hinting) {
    FacePtr face(TTF_OpenFont(file.c_str(), MEASURING_EM), TTF_CloseFont);
    if (!face)
        throw std::runtime_error(file.string() + ": " + TTF_GetError());
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

/// Regular, bold, italic and bold italic; null where the family lacks one.
using Family = std::array<std::unique_ptr<Font>, 4>;
AppStatic<std::map<std::string, Family, std::less<>>> families;
AppStatic<std::map<std::string, std::string, std::less<>>> aliases;

Family LoadFamily(std::string_view name) {
    static constexpr std::array STYLES{"regular", "bold", "italic", "bold-italic"};
    Family family;
    // The name may come from markup, so it must not be able to leave the folder.
    if (!std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); }))
        return family;
    for (std::size_t style = 0; style < STYLES.size(); ++style) {
        const auto file = Resources::Get().DataDir() / "fonts" /
                          (std::string(name) + "-" + STYLES[style] + ".ttf");
        if (std::filesystem::exists(file))
            family[style] = std::make_unique<Font>(file);
    }
    return family;
}

/// Cuts away the empty rows above and below.
void Trim(GlyphBitmap &bitmap) {
    auto &coverage = bitmap.coverage;
    const auto inked = [](std::uint8_t value) { return value > 0; };
    const auto first = std::ranges::find_if(coverage, inked);
    if (first == coverage.end()) {
        bitmap = {};
        return;
    }
    const auto last = std::find_if(coverage.rbegin(), coverage.rend(), inked).base() - 1;
    const std::ptrdiff_t width = bitmap.size.x;
    const std::ptrdiff_t top = (first - coverage.begin()) / width;
    const std::ptrdiff_t bottom = (last - coverage.begin()) / width + 1;
    coverage.resize(bottom * width);
    coverage.erase(coverage.begin(), coverage.begin() + top * width);
    bitmap.size.y = static_cast<int>(bottom - top);
    bitmap.corner.y -= static_cast<int>(top);
}

} // namespace

struct Font::Faces {
    explicit Faces(const std::filesystem::path &file)
        : measuring(Open(file, TTF_HINTING_NONE)), drawing(Open(file, TTF_HINTING_LIGHT)) {}

    LibraryUse library;
    FacePtr measuring;
    FacePtr drawing;
    int drawingSize = 0;
};

void Font::SetAlias(std::string_view name, std::string_view family) {
    (*aliases)[std::string(name)] = family;
}

Font *Font::Find(std::string_view family, bool bold, bool italic) {
    if (const auto alias = aliases->find(family); alias != aliases->end())
        family = alias->second;
    auto found = families->find(family);
    if (found == families->end())
        found = families->emplace(family, LoadFamily(family)).first;
    const auto &face = found->second[(bold ? 1 : 0) + (italic ? 2 : 0)];
    return face ? face.get() : found->second.front().get();
}

Font::Font(const std::filesystem::path &file) : _faces(std::make_unique<Faces>(file)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = static_cast<float>(advance) / MEASURING_EM;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const int kerning = TTF_GetFontKerningSizeGlyphs32(_faces->measuring.get(), left, right);
    return static_cast<float>(kerning) / MEASURING_EM;
}

// The glyph is drawn PHASES times too wide and squeezed, which lets it start within a pixel.
GlyphBitmap Font::Rasterize(char32_t character, float pixels, int phase) {
    TTF_Font *face = _faces->drawing.get();
    if (const int size = std::max(RoundToInt(pixels * 4), 1); size != _faces->drawingSize) {
        TTF_SetFontSizeDPI(face, size, QUARTER_PIXEL_DPI * PHASES, QUARTER_PIXEL_DPI);
        _faces->drawingSize = size;
    }
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const SurfacePtr wide(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}),
                          SDL_FreeSurface);
    if (!wide)
        return {};

    // The surface starts at the pen and at the face's ascent, unless the glyph reaches further.
    const int start = std::min(left, 0) + phase;
    GlyphBitmap bitmap;
    bitmap.corner = {(start < 0 ? start - PHASES + 1 : start) / PHASES,
                     std::max(TTF_FontAscent(face), top)};
    const int shift = start - bitmap.corner.x * PHASES;
    bitmap.size = {(shift + wide->w + PHASES - 1) / PHASES, wide->h};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
    for (int y = 0; y < wide->h; ++y) {
        const auto *row = static_cast<const std::uint32_t *>(wide->pixels) + y * wide->pitch / 4;
        for (int x = 0; x < bitmap.size.x; ++x) {
            unsigned sum = 0;
            const int first = x * PHASES - shift;
            for (int i = std::max(first, 0); i < std::min(first + PHASES, wide->w); ++i)
                sum += row[i] >> 24U;
            bitmap.coverage[y * bitmap.size.x + x] = static_cast<std::uint8_t>(sum / PHASES);
        }
    }
    Trim(bitmap);
    return bitmap;
}

} // namespace lochos

/*
 * Keeps one index of sprites and pages for the whole process and loads page textures when they are
 * first needed. Mount fills the index from JSON, a Sprite is a light handle to one of its records,
 * and Sprite::Frame picks the frame for the current detail level, loads its page if necessary and
 * marks it as used. The freeing functions drop only textures, so records stay in place and a page
 * can be loaded again.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace lochos {
namespace {

/// Detail level 1 is made for a screen of this height.
constexpr float BASE_SCREEN_HEIGHT = 720;
/// A picture may be stretched this much before the next level is worth its memory.
constexpr float TOLERATED_STRETCH = 1.1F;
/// Smaller pages are not worth freeing.
constexpr int LARGE_PAGE_PIXELS = 1024 * 1024;

} // namespace

struct AtlasFrame;

/// One picture file of the atlas.
struct AtlasPage {
    std::filesystem::path file;
    // Points into the frame lists of the sprite records, which must not be resized once they are
    // linked.
    std::vector<AtlasFrame *> frames;
    // Null while the page is not loaded.
    std::unique_ptr<Texture> texture;
    // Set by Sprite::Frame and cleared by each call of FreeUnusedPages.
    bool used = false;
};

/// A sprite's place on a page, in pixels from the upper left.
struct AtlasFrame {
    AtlasPage *page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    /// Filled in when the page is loaded.
    SpriteFrame loaded;
};

struct SpriteRecord {
    std::string key;
    Vec2 size;
    // A share of the size, as `content` is; `bounds` is in the units of the size, measured from
    // the pivot.
    Vec2 pivot;
    SpriteBorder border;
    Rect content;
    Rect bounds;
    /// One for each detail level, coarsest first.
    std::vector<AtlasFrame> frames;
};

namespace {

struct Index {
    std::set<std::filesystem::path> folders;
    // Frames and sprites hold pointers into these two maps. A std::map never moves its elements
    // when others are added, which a vector or a flat map would.
    std::map<std::filesystem::path, AtlasPage> pages;
    // The transparent comparison allows lookups by string_view, and the sorted keys let FindAll
    // search by prefix.
    std::map<std::string, SpriteRecord, std::less<>> sprites;
    /// The detail level, from 0.
    std::size_t detail = 0;
};

Index &TheIndex() {
    static Index index;
    return index;
}

// Border is optional and defaults to zeros; a missing value of any other kind throws, which Mount
// reports with the file's name.
SpriteRecord ReadSprite(const std::string &key, const nlohmann::json &entry,
                        const std::filesystem::path &folder) {
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const auto pivot = entry.at("pivot").get<std::array<float, 2>>();
    const auto border = entry.value("border", std::array<float, 4>{});
    const auto content = entry.at("content").get<std::array<float, 4>>();
    // With size 2 by 4 and pivot (0.5, 0), content from (0, 0) to (1, 0.5) gives bounds from (-1,
    // 0) to (1, 2).
    const auto aroundPivot = [&](float x, float y) {
        return Vec2{(x - pivot[0]) * size[0], (y - pivot[1]) * size[1]};
    };

    SpriteRecord sprite;
    sprite.key = key;
    sprite.size = {size[0], size[1]};
    sprite.pivot = {pivot[0], pivot[1]};
    sprite.border = {border[0], border[1], border[2], border[3]};
    sprite.content = {{content[0], content[1]}, {content[2], content[3]}};
    sprite.bounds = {aroundPivot(content[0], content[1]), aroundPivot(content[2], content[3])};
    for (const auto &frame : entry.at("frames")) {
        const auto file = folder / frame.at("page").get<std::string>();
        const auto rect = frame.at("rect").get<std::array<int, 4>>();
        // Makes the page at its first mention; later sprites on the same file share it. The page
        // is not told of the frame yet, because this record may still be dropped as a duplicate.
        AtlasPage &page = TheIndex().pages[file];
        page.file = file;
        sprite.frames.push_back({&page, rect[0], rect[1], rect[2], rect[3], {}});
    }
    // Frame lookups clamp to size() - 1 or take back(), so they rely on there being at least one
    // frame.
    if (sprite.frames.empty())
        throw std::runtime_error(fmt::format("sprite \"{}\" has no frames", key));
    return sprite;
}

bool LiesOn(const AtlasFrame &frame, const Bitmap &picture) {
    return frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= picture.width &&
           frame.y + frame.height <= picture.height;
}

bool IsOpaque(const AtlasFrame &frame, const Bitmap &picture) {
    for (int row = frame.y; row < frame.y + frame.height; ++row) {
        for (int x = frame.x; x < frame.x + frame.width; ++x)
            if (picture.At(x, row).a != 255)
                return false;
    }
    return true;
}

void Load(AtlasPage &page) {
    // A damaged page is reported once and then draws as nothing.
    Bitmap picture(1, 1);
    try {
        picture = Bitmap::Load(page.file);
    } catch (const std::runtime_error &error) {
        Log::Error(error.what());
    }
    // Divides by the size of the picture, so it must not be used after the picture is moved into
    // the texture.
    const auto uv = [&](int x, int row) {
        return Vec2{static_cast<float>(x) / static_cast<float>(picture.width),
                    static_cast<float>(row) / static_cast<float>(picture.height)};
    };
    for (AtlasFrame *frame : page.frames) {
        // Rows count down from the top, so the lower left corner has the larger row. At y 10 and
        // height 20 on a page 100 high, uvMin.y is 0.3 and uvMax.y is 0.1.
        frame->loaded.uvMin = uv(frame->x, frame->y + frame->height);
        frame->loaded.uvMax = uv(frame->x + frame->width, frame->y);
        // LiesOn comes first because IsOpaque reads pixels without checking their place. A frame
        // off the page counts as not opaque.
        frame->loaded.opaque = LiesOn(*frame, picture) && IsOpaque(*frame, picture);
    }
    page.texture = std::make_unique<Texture>(std::move(picture));
    for (AtlasFrame *frame : page.frames)
        frame->loaded.texture = page.texture.get();
}

bool CanDraw() { return Window::IsRunning() && Window::Get().Device(); }

} // namespace

void Atlas::Mount(const std::filesystem::path &folder) {
    Index &index = TheIndex();
    if (index.folders.contains(folder))
        return;
    const auto file = folder / "atlas.json";
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(fmt::format("game data is missing: {}", file.string()));
    try {
        const auto json = nlohmann::json::parse(stream);
        for (const auto &[key, entry] : json.at("sprites").items()) {
            // The first sprite with a key wins; a later one is read and discarded.
            const auto [place, added] =
                index.sprites.try_emplace(key, ReadSprite(key, entry, folder));
            // Linked only once the record is in the map, since pointers to a discarded record's
            // frames would dangle.
            if (added)
                for (AtlasFrame &frame : place->second.frames)
                    frame.page->frames.push_back(&frame);
        }
    } catch (const std::exception &error) {
        throw std::runtime_error(fmt::format("{} is broken: {}", file.string(), error.what()));
    }
    // Noted only after the whole index was read, so a mount that threw can be tried again.
    index.folders.insert(folder);
}

void Atlas::Preload(std::string_view prefix) {
    // Called for its side effect: it loads the page and marks it as used, so the next
    // FreeUnusedPages spares it.
    for (const Sprite sprite : Sprite::FindAll(prefix))
        sprite.Frame();
}

Bitmap Atlas::ReadPixels(std::string_view key) {
    const auto found = TheIndex().sprites.find(key);
    if (found == TheIndex().sprites.end())
        return {};
    // Levels run from coarse to fine, so the last is the finest, whatever level is in use. The
    // whole page is read anew at each call and needs no graphics device.
    const AtlasFrame &frame = found->second.frames.back();
    const Bitmap page = Bitmap::Load(frame.page->file);
    if (!LiesOn(frame, page))
        return {};
    Bitmap picture(frame.width, frame.height);
    for (int row = 0; row < frame.height; ++row)
        for (int x = 0; x < frame.width; ++x)
            picture.At(x, row) = page.At(frame.x + x, frame.y + row);
    return picture;
}

void Atlas::ChooseDetail(int screenHeight) {
    constexpr float FINEST_LEVEL = 3;
    // One level covers 720 * 1.1 = 792 rows. A height of 1080 gives 1.36, rounded up to level 2
    // and stored as 1; 2160 gives 2.73, stored as 2.
    const float wanted =
        static_cast<float>(screenHeight) / (BASE_SCREEN_HEIGHT * TOLERATED_STRETCH);
    const auto detail =
        static_cast<std::size_t>(std::clamp(std::ceil(wanted), 1.0F, FINEST_LEVEL)) - 1;
    // Loaded pages belong mostly to the old level, so a change drops them all and Frame loads what
    // is needed.
    if (detail != TheIndex().detail) {
        TheIndex().detail = detail;
        FreeAllPages();
    }
}

void Atlas::FreeUnusedPages() {
    for (auto &[file, page] : TheIndex().pages) {
        // A page of 1024 by 1024 may go, while one of 512 by 1024 stays even if unused.
        if (page.texture && !page.used &&
            page.texture->Width() * page.texture->Height() >= LARGE_PAGE_PIXELS)
            page.texture.reset();
        // Cleared for every page, kept or not, so that each call starts a new period of watching.
        page.used = false;
    }
}

// Frames keep their old texture pointers, but Sprite::Frame checks the page and reloads before
// returning one. A SpriteFrame fetched earlier must not be drawn after this.
void Atlas::FreeAllPages() {
    for (auto &[file, page] : TheIndex().pages)
        page.texture.reset();
}

int Atlas::LoadedPageCount() {
    return static_cast<int>(std::ranges::count_if(
        TheIndex().pages, [](const auto &entry) { return entry.second.texture != nullptr; }));
}

Sprite Sprite::Find(std::string_view key) {
    const Sprite sprite = TryFind(key);
    if (!sprite)
        throw std::runtime_error(fmt::format("there is no sprite \"{}\"", key));
    return sprite;
}

Sprite Sprite::TryFind(std::string_view key) {
    const auto found = TheIndex().sprites.find(key);
    return Sprite(found == TheIndex().sprites.end() ? nullptr : &found->second);
}

std::vector<Sprite> Sprite::FindAll(std::string_view prefix) {
    const auto &sprites = TheIndex().sprites;
    std::vector<Sprite> found;
    // Keys with the same prefix stand together in sorted order, so the walk starts at the first
    // possible key and ends at the first that does not match. An empty prefix gives every sprite.
    for (auto it = sprites.lower_bound(prefix);
         it != sprites.end() && it->first.starts_with(prefix); ++it)
        found.push_back(Sprite(&it->second));
    return found;
}

const SpriteRecord &Sprite::Record() const {
    // Lets the getters of an empty Sprite return default values instead of each testing for null.
    static const SpriteRecord empty;
    return _record ? *_record : empty;
}

const std::string &Sprite::Key() const { return Record().key; }

Vec2 Sprite::Size() const { return Record().size; }

Vec2 Sprite::Pivot() const { return Record().pivot; }

SpriteBorder Sprite::Border() const { return Record().border; }

Rect Sprite::Content() const { return Record().content; }

Rect Sprite::Bounds() const { return Record().bounds; }

Vec2 Sprite::Pixels() const {
    if (!_record)
        return {};
    // A sprite may have fewer levels than the current one: with detail 2 and two frames, index 1
    // is used.
    const AtlasFrame &frame =
        _record->frames[std::min(TheIndex().detail, _record->frames.size() - 1)];
    return {static_cast<float>(frame.width), static_cast<float>(frame.height)};
}

SpriteFrame Sprite::Frame() const {
    if (!_record)
        return {};
    const AtlasFrame &frame =
        _record->frames[std::min(TheIndex().detail, _record->frames.size() - 1)];
    if (!frame.page->texture) {
        // Without a device the result is an empty frame, and the page is neither loaded nor
        // marked.
        if (!CanDraw())
            return {};
        Load(*frame.page);
    }
    frame.page->used = true;
    return frame.loaded;
}

} // namespace lochos

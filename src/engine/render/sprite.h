#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace lochos {

class Texture;
struct SpriteRecord;

/// The edges of a sliced picture that do not stretch, in the units of its size.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Where a sprite's pixels are at the current detail level. Good for one frame.
struct SpriteFrame {
    const Texture *texture = nullptr;
    /// Texture coordinates of the content's lower left and upper right corners.
    Vec2 uvMin, uvMax;
    /// No pixel of it lets the background through.
    bool opaque = false;
};

/// A handle to one picture of the atlas (docs/art.md): a pointer's worth, free to copy and compare,
/// and valid as long as the process. Find it once and keep it. The default one is empty: it draws
/// nothing and has no size.
class Sprite {
public:
    Sprite() = default;

    /// The sprite with this key ("icons/pause"). Throws std::runtime_error naming an unknown key.
    static Sprite Find(std::string_view key);
    /// As Find, but an unknown key gives the empty sprite.
    static Sprite TryFind(std::string_view key);
    /// Every sprite whose key begins with `prefix`, in the order of their keys.
    static std::vector<Sprite> FindAll(std::string_view prefix);

    explicit operator bool() const { return _record != nullptr; }
    bool operator==(const Sprite &) const = default;

    const std::string &Key() const;
    /// Of the whole picture: world units, or canvas units for interface pictures.
    Vec2 Size() const;
    /// The point that sits on the node: 0..1 from the lower left.
    Vec2 Pivot() const;
    SpriteBorder Border() const;
    /// The part of the picture that is not empty: 0..1 from the lower left.
    Rect Content() const;
    /// The same part in the units of Size, around the pivot.
    Rect Bounds() const;

    /// For drawing; loads the sprite's page on first use.
    SpriteFrame Frame() const;
    /// The width and height of the content in pixels at the current detail level, without drawing.
    Vec2 Pixels() const;

private:
    explicit Sprite(const SpriteRecord *record) : _record(record) {}
    const SpriteRecord &Record() const;

    const SpriteRecord *_record = nullptr;
};

} // namespace lochos

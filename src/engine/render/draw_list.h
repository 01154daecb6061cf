#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lochos {

class Camera;

/// A corner of a triangle.
struct Vertex {
    Vec2 position; ///< in the world
    Color color;   ///< multiplies the texture; straight alpha
    Vec2 uv;
};

enum class Blend : std::uint8_t { Normal, Additive };

/// Collects what one camera sees, back to front, as triangles in world coordinates. Neighbours that
/// share a texture, a blend and a clip become one draw call. It keeps its buffers between frames.
class DrawList {
public:
    /// The camera being drawn for.
    const Camera &GetCamera() const { return *_camera; }
    /// The part of the world in view.
    const Rect &View() const { return _view; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// A whole sprite at its own size, its pivot on the origin of `toWorld`.
    void AddSprite(Sprite sprite, const Affine &toWorld, Color color);
    /// Stretches `part` of the sprite's whole picture (0..1 from the lower left) over `local`.
    /// Empty margins, which the atlas does not store, are accounted for: use it for slices and
    /// fills.
    void AddSpritePart(Sprite sprite, const Rect &part, const Rect &local, const Affine &toWorld,
                       Color color);
    /// A rectangle whose lower left and upper right corners have the given texture coordinates:
    /// (0, 1) and (1, 0) show a whole texture upright. Without a texture it is plain colour.
    void AddQuad(const Texture *texture, const Rect &local, Vec2 uvMin, Vec2 uvMax,
                 const Affine &toWorld, Color color);
    /// Any mesh: three indices a triangle. The texture must live until the frame has been drawn.
    void AddTriangles(const Texture *texture, std::span<const Vertex> corners,
                      std::span<const int> triangles);

    /// Confines what follows to a world rectangle, within the clip already in force.
    void PushClip(const Rect &world);
    void PopClip();
    /// Holds for the rest of the current drawable.
    void SetBlend(Blend value) { _blend = value; }

private:
    friend class Renderer;

    /// Pixels of the surface being drawn on, from its upper left.
    struct PixelRect {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const PixelRect &) const = default;
        bool Empty() const { return right <= left || bottom <= top; }
        PixelRect Within(const PixelRect &other) const;
    };

    struct DeviceVertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    struct State {
        const Texture *texture = nullptr;
        PixelRect clip;
        Blend blend = Blend::Normal;
        bool opaque = false;
        bool masked = false;
        bool operator==(const State &) const = default;
    };

    struct Batch {
        State state;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void Begin(const Camera &viewer, PixelRect viewport, bool premultiplied);
    void BeginDrawable(bool isMasked);
    Batch &BatchFor(const Texture *texture, bool opaque);
    void PushQuad(const SpriteFrame &frame, const Rect &local, const Affine &toWorld, Color color);
    Vec2 ToPixels(Vec2 world) const;
    PixelRect ToPixels(const Rect &world) const;
    Pixel Pack(Color color) const;

    const Camera *_camera = nullptr;
    Rect _view;
    float _pixelsPerUnit = 1;
    Vec2 _viewportCorner;
    bool _premultiply = true;
    Blend _blend = Blend::Normal;
    bool _masked = false;
    std::vector<PixelRect> _clips;
    std::vector<DeviceVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

} // namespace lochos

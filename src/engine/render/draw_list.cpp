/*
 * Turns sprites, quads and meshes into one stream of pixel-space vertices and indices, cut into
 * batches that the renderer can submit one by one. Begin takes the camera's scale and view and
 * empties the buffers, and BeginDrawable then resets clip and blend, so that nothing leaks from
 * one drawable to the next. Sprites and quads end in PushQuad, meshes in AddTriangles; both get
 * their batch from BatchFor. Indices count from the first vertex of their own batch, not from the
 * start of the buffer.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"

namespace lochos {
namespace {

Vec2 Mix(Vec2 low, Vec2 high, Vec2 share) { return low + (high - low) * share; }

/// Where a point lies within a rectangle: 0..1 from the lower left.
Vec2 ShareOf(const Rect &whole, Vec2 point) {
    // Divides by the size, so `whole` must not be flat. AddSpritePart gets here only after finding
    // an overlap with some area, which neither of its rectangles could have if it were flat.
    return {(point.x - whole.min.x) / whole.Size().x, (point.y - whole.min.y) / whole.Size().y};
}

} // namespace

DrawList::PixelRect DrawList::PixelRect::Within(const PixelRect &other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

void DrawList::Begin(const Camera &viewer, PixelRect viewport, bool premultiplied) {
    _camera = &viewer;
    _view = viewer.WorldRect();
    _pixelsPerUnit = viewer.PixelsPerUnit();
    _viewportCorner = {static_cast<float>(viewport.left), static_cast<float>(viewport.bottom)};
    _premultiply = premultiplied;
    // The viewport is the floor of the clip stack and is not popped, so `_clips.back()` holds from
    // here on.
    _clips.assign(1, viewport);
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    BeginDrawable(false);
}

void DrawList::BeginDrawable(bool isMasked) {
    _clips.resize(1);
    _blend = Blend::Normal;
    _masked = isMasked;
}

// World y goes up and pixel y down, hence the lower left corner as origin and the negative scale.
// With the viewport's bottom at 600 and 100 pixels a unit, a point 2 units above the view's lower
// edge lands on 400.
Vec2 DrawList::ToPixels(Vec2 world) const {
    return _viewportCorner + (world - _view.min) * Vec2{_pixelsPerUnit, -_pixelsPerUnit};
}

DrawList::PixelRect DrawList::ToPixels(const Rect &world) const {
    // Bounds may be as large as 1e30, which no int can hold, so they are clamped before rounding.
    const auto toPixel = [](float value) { return RoundToInt(Clamp(value, -1e6F, 1e6F)); };
    const Vec2 low = ToPixels(world.min);
    const Vec2 high = ToPixels(world.max);
    return {toPixel(low.x), toPixel(high.y), toPixel(high.x), toPixel(low.y)};
}

// Clamping first keeps a channel from wrapping round in its byte. Full red at alpha 0.2 packs to
// red 51, alpha 51 when premultiplied, and to red 255, alpha 51 when not.
Pixel DrawList::Pack(Color color) const {
    const float alpha = Clamp01(color.a);
    const float scale = _premultiply ? alpha : 1;
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(RoundToInt(value * 255));
    };
    return {byte(Clamp01(color.r) * scale), byte(Clamp01(color.g) * scale),
            byte(Clamp01(color.b) * scale), byte(alpha)};
}

// Compares with the last batch only: joining an earlier one would break the back to front order.
// The reference holds until the next batch is added.
DrawList::Batch &DrawList::BatchFor(const Texture *texture, bool opaque) {
    const State state{texture, _clips.back(), _blend, opaque && _blend == Blend::Normal, _masked};
    if (_batches.empty() || _batches.back().state != state)
        _batches.push_back(
            {state, static_cast<int>(_vertices.size()), 0, static_cast<int>(_indices.size()), 0});
    return _batches.back();
}

void DrawList::PushQuad(const SpriteFrame &frame, const Rect &local, const Affine &toWorld,
                        Color color) {
    const Pixel packed = Pack(color);
    if (packed.a == 0 || _clips.back().Empty())
        return;
    // Not blending saves a software rasteriser time, but a new batch is only worth a large quad.
    constexpr float LARGE_QUAD_PIXELS = 64 * 64;
    // The cross product of the axes is the factor by which the transform scales areas, whatever
    // its rotation or mirroring. At 100 pixels a unit, a unit square covers 10000 pixels and
    // counts as large; half a unit each way gives 2500 and does not.
    const float area = std::abs(Cross(toWorld.xAxis, toWorld.yAxis) * local.Size().x *
                                local.Size().y * _pixelsPerUnit * _pixelsPerUnit);
    Batch &batch =
        BatchFor(frame.texture, frame.opaque && packed.a == 255 && area >= LARGE_QUAD_PIXELS);

    const auto add = [&](Vec2 corner, Vec2 uv) {
        _vertices.push_back({ToPixels(toWorld.Point(corner)), packed, uv});
    };
    add(local.min, frame.uvMin);
    add({local.max.x, local.min.y}, {frame.uvMax.x, frame.uvMin.y});
    add(local.max, frame.uvMax);
    add({local.min.x, local.max.y}, {frame.uvMin.x, frame.uvMax.y});
    // Two triangles share the diagonal from lower left to upper right. The third quad of a batch
    // finds vertexCount at 8 and adds 8, 9, 10, 8, 10, 11, so the count may only be raised
    // afterwards.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        _indices.push_back(batch.vertexCount + corner);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void DrawList::AddSprite(Sprite sprite, const Affine &toWorld, Color color) {
    if (sprite)
        PushQuad(sprite.Frame(), sprite.Bounds(), toWorld, color);
}

void DrawList::AddSpritePart(Sprite sprite, const Rect &part, const Rect &local,
                             const Affine &toWorld, Color color) {
    const Rect content = sprite.Content();
    const Rect shown{{std::max(part.min.x, content.min.x), std::max(part.min.y, content.min.y)},
                     {std::min(part.max.x, content.max.x), std::min(part.max.y, content.max.y)}};
    // With `part` 0..0.5 across and content from 0.25 to 1, 0.25..0.5 is shown: the first third of
    // the stored texture, over the right half of `local`.
    if (shown.Size().x <= 0 || shown.Size().y <= 0)
        return;
    const SpriteFrame whole = sprite.Frame();
    SpriteFrame frame = whole;
    frame.uvMin = Mix(whole.uvMin, whole.uvMax, ShareOf(content, shown.min));
    frame.uvMax = Mix(whole.uvMin, whole.uvMax, ShareOf(content, shown.max));
    PushQuad(frame,
             {Mix(local.min, local.max, ShareOf(part, shown.min)),
              Mix(local.min, local.max, ShareOf(part, shown.max))},
             toWorld, color);
}

void DrawList::AddQuad(const Texture *texture, const Rect &local, Vec2 uvMin, Vec2 uvMax,
                       const Affine &toWorld, Color color) {
    // Marked as not opaque, so that it is blended whatever its size.
    PushQuad({texture, uvMin, uvMax, false}, local, toWorld, color);
}

void DrawList::AddTriangles(const Texture *texture, std::span<const Vertex> corners,
                            std::span<const int> triangles) {
    // Leaving before BatchFor keeps empty batches out of the list.
    if (triangles.empty() || _clips.back().Empty())
        return;
    Batch &batch = BatchFor(texture, false);
    for (const Vertex &corner : corners)
        _vertices.push_back({ToPixels(corner.position), Pack(corner.color), corner.uv});
    for (const int corner : triangles)
        _indices.push_back(batch.vertexCount + corner);
    batch.vertexCount += static_cast<int>(corners.size());
    batch.indexCount += static_cast<int>(triangles.size());
}

void DrawList::PushClip(const Rect &world) {
    // A nested clip can only shrink. Once it is empty, quads and meshes are dropped until it is
    // popped.
    _clips.push_back(ToPixels(world).Within(_clips.back()));
}

void DrawList::PopClip() {
    if (_clips.size() > 1)
        _clips.pop_back();
}

} // namespace lochos

/*
 * Places one sprite by its node's transform, and enters masks in the Renderer's list while they
 * are enabled. Drawing and bounds both go through Placement, so a setter that alters its result
 * has to call InvalidateBounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace lochos {

SpriteRenderer::SpriteRenderer(Sprite sprite, SortingLayer layer, int order) : _sprite(sprite) {
    SetSorting(layer, order);
}

void SpriteRenderer::SetSprite(Sprite value) {
    _sprite = value;
    InvalidateBounds();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    _flip = {x ? -1.0F : 1.0F, y ? -1.0F : 1.0F};
    InvalidateBounds();
}

void SpriteRenderer::SetUpright(bool value) {
    _upright = value;
    InvalidateBounds();
}

Affine SpriteRenderer::Placement() const {
    const Affine &world = GetNode().World();
    // Lengths keep the node's scale but lose its turn and any mirroring: a node scaled by -2 in x
    // counts as 2 here, and only _flip mirrors.
    if (_upright)
        return Affine::From(world.origin, 0,
                            Vec2{world.xAxis.Length(), world.yAxis.Length()} * _flip);
    return {world.xAxis * _flip.x, world.yAxis * _flip.y, world.origin};
}

void SpriteRenderer::Draw(DrawList &list) { list.AddSprite(_sprite, Placement(), _color); }

Rect SpriteRenderer::WorldBounds() const { return Placement().Bounds(_sprite.Bounds()); }

void SpriteMask::OnEnable() { Renderer::Get()._masks.push_back(this); }

void SpriteMask::OnDisable() { std::erase(Renderer::Get()._masks, this); }

} // namespace lochos

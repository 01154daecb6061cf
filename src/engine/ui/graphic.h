#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_rect.h"

#include <array>
#include <vector>

namespace lochos {

class Painter;

/// Something that a canvas draws: after its node's parent, and before the node's children.
class Graphic : public UiComponent {
public:
    /// Whether its rectangle stops the pointer from reaching what lies beneath.
    bool catchesPointer = true;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Draws in the node's own space.
    virtual void Paint(Painter &painter) = 0;

private:
    Color _color;
};

/// A corner of a custom mesh.
struct UiVertex {
    /// In the node's own space.
    Vec2 position;
    /// In fractions of the sprite, from its lower left corner.
    Vec2 uv;
};

using UiQuad = std::array<UiVertex, 4>;

/// A graphic that builds its own quads, which are drawn in its colour.
class MeshGraphic : public Graphic {
public:
    MeshGraphic() { catchesPointer = false; }

    /// Builds the mesh first if it was marked, or the rectangle has changed.
    const std::vector<UiQuad> &Quads();
    void MarkMeshDirty() { _meshDirty = true; }
    /// What the quads are painted with; the empty sprite is plain white.
    virtual Sprite MainTexture() const { return {}; }

    void Paint(Painter &painter) override;

protected:
    /// Fills `quads`, which starts empty.
    virtual void BuildMesh(std::vector<UiQuad> &quads) = 0;

private:
    std::vector<UiQuad> _quads;
    Rect _builtFor;
    bool _meshDirty = true;
};

} // namespace lochos

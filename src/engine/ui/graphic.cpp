/*
 * Keeps built quads and rebuilds them on painting only when marked dirty or when the rectangle
 * differs from the one they were built for.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/painter.h"

namespace lochos {

const std::vector<UiQuad> &MeshGraphic::Quads() {
    if (_meshDirty || _builtFor != GetRect().LocalRect()) {
        _quads.clear();
        BuildMesh(_quads);
        _builtFor = GetRect().LocalRect();
        // Cleared after BuildMesh, so a mark made during the build does not last.
        _meshDirty = false;
    }
    return _quads;
}

void MeshGraphic::Paint(Painter &painter) {
    for (const UiQuad &quad : Quads())
        painter.Draw(MainTexture(), quad, GetColor());
}

} // namespace lochos

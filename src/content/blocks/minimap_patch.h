#pragma once

#include "content/blocks/block_layout.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

#include <memory>

namespace lochos {

/// A block in flat colours, for the minimap: its real tiles would only sparkle at that size.
class MinimapPatch final : public Drawable {
public:
    explicit MinimapPatch(BlockLayout layout);

    void Draw(DrawList &list) override;
    Rect WorldBounds() const override;

private:
    BlockLayout _layout;
    /// Painted when it is first seen.
    std::unique_ptr<Texture> _texture;
};

} // namespace lochos

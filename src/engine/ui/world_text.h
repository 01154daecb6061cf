#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/text_block.h"

namespace lochos {

/// Text in the world, on no canvas. It is aligned about its node, never wraps, and stays sharp at
/// any zoom. The style's size is the em in the node's units.
class WorldText final : public Drawable {
public:
    explicit WorldText(const TextStyle &style = {});

    const std::string &Text() const { return _block.Text(); }
    void SetText(std::string_view text);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetOutlineColor(Color color) { _block.SetOutlineColor(color); }
    float FontSize() const { return _block.Style().size; }
    void SetFontSize(float size);

    /// What its lines take.
    Rect WorldRect() const;
    Rect WorldBounds() const override;
    void Draw(DrawList &list) override;

private:
    mutable TextBlock _block;
    Color _color;
};

} // namespace lochos

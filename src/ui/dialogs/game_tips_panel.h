#pragma once

#include "battle/items/tip.h"

#include <vector>

namespace lochos {

class Label;
class LinearLayout;

/// A card with a text and its pictures: a random tip when its scene starts, or the one it is given.
class GameTipsPanel final : public Component {
public:
    Ref<Label> tipsText;
    /// Holds the pictures, in a layout of its own.
    Ref<LinearLayout> tipsImagePlace;
    /// The pictures go above the text in the one, and to its left in the other.
    Ref<LinearLayout> vertialLayout;
    Ref<LinearLayout> horisontalLayout;
    std::vector<SOTip> tips;
    bool setTipOnStart = true;
    /// Room left and right when the pictures stand beside the text.
    float sidePadding = 100;

    void SetTip(const SOTip &tip);

    void OnStart() override;

private:
    void ShowPictures(const SOTip &tip) const;
    void Arrange(SOTip::Directions direction) const;
};

} // namespace lochos

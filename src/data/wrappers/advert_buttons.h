#pragma once

#include "engine/scene/component.h"

namespace lochos {

class Label;

/// Makes the button on its node show an interstitial advert, if one is loaded.
class ButtonShowAds : public Component {
public:
    void OnStart() override;
};

/// Makes the button on its node give gold for a watched advert.
class BuyTheGold : public Component {
public:
    float gold = 0;
    /// Shows the amount, unless the button's first child is a label.
    Ref<Label> text;

    void OnStart() override;

private:
    void OnClick() const;
};

} // namespace lochos

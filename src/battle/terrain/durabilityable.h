#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace lochos {

class SpriteRenderer;

/// A thing that wears under blows and then breaks. The component goes with the break; the node
/// stays as a wreck.
class Durabilityable final : public Component {
public:
    Event<> OnBreak;

    /// The wreck is turned by `brokenRrotation` degrees, give or take the range.
    float brokenRotationRange = 0;
    float brokenRrotation = 0;
    float maximumDurability = 100;
    float durability = 100;
    /// The share of each blow that does nothing.
    float resistance = 0;
    /// From whole to most worn.
    std::vector<Sprite> durabilitySprites;
    Sprite brokenSprite;

    /// True when this blow broke it.
    bool TakeDamage(float damage);
    void BreakDown();

    void OnStart() override;

private:
    void ShowWear();

    Ref<SpriteRenderer> renderer;
    bool alive = false;
};

} // namespace lochos

#pragma once

#include "engine/physics/contacts.h"

namespace lochos {

/// Anything that a hill can scale.
class ITerrainWalker {
public:
    virtual float Scale() const = 0;
    virtual void SetScale(float value) = 0;
    virtual Vec2 Position() const = 0;

protected:
    ~ITerrainWalker() = default;
};

/// Lets hills scale the soldier of its node.
class TerrainWalker final : public Component, public ITerrainWalker {
public:
    float Scale() const override { return scale; }
    void SetScale(float value) override;
    Vec2 Position() const override;

private:
    float scale = 1;
};

/// A hill: those who stand in the trigger of its node are drawn larger the higher they are. The
/// slope lies between two contours on the layer TERRAIN_HEIGHT; on the top a walker keeps his size.
class TerrainHeight final : public Component, public TriggerStayListener {
public:
    /// What is added to a scale of 1 at the outer and at the inner contour.
    float outterAddWalkerSizeInPercent = 0;
    float innerAddWalkerSizeInPercent = 0;
    Ref<Node> center;
    /// From the centre to beyond the outer contour.
    float distance = 0;

    /// `distanceKoeficient` runs from 0 at the inner contour to 1 at the outer.
    void CalculateSize(ITerrainWalker &walker, float distanceKoeficient) const;

    void OnStart() override;
    void OnTriggerStay(Collider &other) override;

private:
    Vec2 centerPos;
};

} // namespace lochos

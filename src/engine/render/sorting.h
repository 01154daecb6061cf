#pragma once

#include "engine/scene/component.h"

#include <cstdint>

namespace lochos {

/// The draw layers, back to front.
enum class SortingLayer : std::uint8_t {
    Ground,  ///< the base tiles
    Terrain, ///< roads, water, hills, flat scenery
    Item,    ///< loot, corpses, fallen soldiers, landed arrows
    Unit,    ///< soldiers and whatever stands among them
    Missile,
    Canopy,
    Marker, ///< aims, arrows, squad panels, floating texts
    UI,
    Dialog,
};

/// A component with a place in the order of drawing: by layer, then by order, then from far to near
/// (falling depth), and last by age, the older behind.
class Sortable : public Component {
public:
    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer value) { _sortingLayer = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }
    void SetSorting(SortingLayer layer, int order = 0) {
        _sortingLayer = layer;
        _sortingOrder = order;
    }

    /// Larger for one that was first enabled later.
    std::uint64_t Age() const { return _age; }

protected:
    /// Dates the component, the first time that it is enabled.
    void RecordAge();

private:
    friend class Renderer;

    SortingLayer _sortingLayer = SortingLayer::Unit;
    int _sortingOrder = 0;
    std::uint64_t _age = 0;
};

/// While enabled, makes everything on and below its node sort as one thing, in the group's place;
/// the members' own places only order them among themselves. Of nested groups the outermost counts.
class SortingGroup final : public Sortable {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace lochos

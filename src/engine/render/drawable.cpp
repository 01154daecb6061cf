/*
 * Enters drawables and sorting groups in the renderer's tables when they are enabled, and takes
 * them out when they are disabled.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"

namespace lochos {

void Sortable::RecordAge() {
    static std::uint64_t lastAge = 0;
    // Zero means not yet numbered. The number survives disabling, so ties in the sorting order do
    // not flip.
    if (_age == 0)
        _age = ++lastAge;
}

void SortingGroup::OnEnable() {
    RecordAge();
    Renderer::Get()._groups[&GetNode()] = this;
}

void SortingGroup::OnDisable() { Renderer::Get()._groups.erase(&GetNode()); }

void Drawable::OnEnable() {
    RecordAge();
    Renderer::Get().Add(*this);
}

void Drawable::OnDisable() { Renderer::Get().Remove(*this); }

void Drawable::InvalidateBounds() {
    // Without a slot there is nothing to mark; Add does it on enabling.
    if (_slot >= 0)
        Renderer::Get().Invalidate(*this);
}

} // namespace lochos

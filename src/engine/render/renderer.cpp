// What is drawn, and in which order. Handing it to the device is in renderer_device.cpp.

#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"

namespace lochos {

Renderer::Renderer(Window &window) : _window(window) {}

void Renderer::Add(Drawable &drawable) {
    if (_freeSlots.empty()) {
        drawable._slot = static_cast<int>(_entries.size());
        _entries.emplace_back();
    } else {
        drawable._slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _entries[drawable._slot].drawable = &drawable;
    // Queues the slot, so that RefreshBounds fills in layer and bounds before the next culling. If
    // the slot's former owner left it queued, that place in the queue now serves the new one.
    Invalidate(drawable);
}

// The entry is emptied rather than erased, since the other drawables hold indices into the table.
// CollectVisible does not test the pointer: it relies on the empty layer mask to pass over free
// slots.
void Renderer::Remove(Drawable &drawable) {
    Entry &entry = _entries[drawable._slot];
    entry.drawable = nullptr;
    entry.layer = {};
    _freeSlots.push_back(std::exchange(drawable._slot, -1));
}

void Renderer::Invalidate(const Drawable &drawable) {
    // The flag keeps a slot from being queued twice, however often its drawable moves in a frame.
    if (!std::exchange(_entries[drawable._slot].stale, true))
        _staleSlots.push_back(drawable._slot);
}

// A node that moves carries its children along, so their bounds are out of date as well.
void Renderer::InvalidateBelow(const Node &node) {
    node.ForEach<Drawable>([](Drawable &drawable) { drawable.InvalidateBounds(); });
    for (const Node *child : node.Children())
        if (child->IsActive())
            InvalidateBelow(*child);
}

void Renderer::RefreshBounds() {
    Scene::Get().TakeChangedNodes([this](const Node &node) { InvalidateBelow(node); });
    // Working out one drawable's bounds may invalidate another's.
    while (!_staleSlots.empty()) {
        Entry &entry = _entries[_staleSlots.back()];
        _staleSlots.pop_back();
        // The drawable may have been removed after its slot was queued.
        if (entry.drawable) {
            entry.layer = entry.drawable->GetNode().GetLayer();
            Guarded("in the bounds of a drawable",
                    [&entry] { entry.bounds = entry.drawable->WorldBounds(); });
        }
        // Cleared only after WorldBounds has run, so a drawable that invalidates itself in there
        // is not queued again and the loop can end. `entry` points into the table, so WorldBounds
        // must not enable a drawable, which could move it.
        entry.stale = false;
    }
}

// Depth is negated to draw the farther first: depths 5 and 2 give -5 and -2. Ages differ between
// sortables, so the order is settled even when all else is equal.
Renderer::SortKey Renderer::KeyOf(const Sortable &sortable) {
    return {sortable._sortingLayer, sortable._sortingOrder, -sortable.GetNode().Depth(),
            sortable._age};
}

void Renderer::CollectVisible(const Camera &camera) {
    const Rect view = camera.WorldRect();
    const LayerMask layers = camera.CullingMask();
    _visible.clear();
    for (const Entry &entry : _entries) {
        if (!layers.Overlaps(entry.layer) || !view.Overlaps(entry.bounds))
            continue;
        const Sortable *outermost = entry.drawable;
        // Climbs to the root without stopping at the first group, so the outermost one wins. Its
        // key places all of its members among the rest of the scene as one block, and their own
        // keys order them within it.
        for (const Node *node = &entry.drawable->GetNode(); node; node = node->Parent())
            if (const auto group = _groups.find(node); group != _groups.end())
                outermost = group->second;
        _visible.push_back({KeyOf(*outermost), KeyOf(*entry.drawable), entry.drawable});
    }
    std::ranges::sort(_visible, [](const Visible &a, const Visible &b) {
        return std::tie(a.groupKey, a.ownKey) < std::tie(b.groupKey, b.ownKey);
    });
}

void Renderer::EndFrame() {
    ++_frame;
    if (!_window.Device() || _window.DisplayLost()) {
        // Takes the changes and drops them, so that they do not pile up while nothing is drawn.
        Scene::Get().TakeChangedNodes([](const Node &) {});
        return;
    }
    const bool seen = _window.Mode() == DisplayMode::Window && !_window.Minimized();
    DrawTargets(!seen);
    if (seen)
        DrawScreen();
    // Also called while minimized, because the sleep in Present is then what holds the loop back.
    if (_window.Mode() == DisplayMode::Window)
        Present();
}

void Renderer::DrawTargets(bool newlyAimedAtOnly) {
    _stats = {};
    // Bounds and camera order are brought up to date here for DrawScreen too, so this has to run
    // first.
    RefreshBounds();
    // An insertion sort: stable, and it allocates nothing.
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next)
        std::rotate(
            std::ranges::upper_bound(_cameras.begin(), next, (*next)->Depth(), {}, &Camera::Depth),
            next, next + 1);

    for (const Camera *camera : _cameras) {
        // In frame 10, a target stamped 9 was aimed at in the last frame too and is passed over;
        // one stamped 8 or less is newly aimed at and drawn.
        const RenderTarget *target = camera->Target().get();
        if (target && target->Handle() &&
            (!newlyAimedAtOnly || target->_aimedAtInFrame < _frame - 1))
            DrawCamera(*camera, target);
    }
    // Stamped in a loop of its own: stamping while drawing would make a second camera on the same
    // target find it no longer new, and skip it.
    for (const Camera *camera : _cameras)
        if (camera->Target())
            camera->Target()->_aimedAtInFrame = _frame;
}

void Renderer::DrawScreen() {
    const bool fits = _offscreen && _offscreen->Width() == _window.Width() &&
                      _offscreen->Height() == _window.Height();
    if (_window.Mode() == DisplayMode::Offscreen && !fits)
        _offscreen = std::make_unique<RenderTarget>(_window.Width(), _window.Height());

    // In window mode without an offscreen target this binds null, which is the window itself.
    Bind(_offscreen.get());
    Fill({0, 0, _window.Width(), _window.Height()}, {0, 0, 0, 255}, true);
    for (const Camera *camera : _cameras)
        if (!camera->Target())
            DrawCamera(*camera, _offscreen.get());
}

void Renderer::DrawCamera(const Camera &camera, const Texture *surface) {
    const Rect area = camera.PixelRect();
    const int height = surface ? surface->Height() : _window.Height();
    // The camera counts pixels from the bottom, the device from the top. On a surface 600 high,
    // 0..150 becomes top 450, bottom 600.
    const PixelRect viewport{RoundToInt(area.min.x), height - RoundToInt(area.max.y),
                             RoundToInt(area.max.x), height - RoundToInt(area.min.y)};
    if (viewport.Empty())
        return;

    CollectVisible(camera);
    _list.Begin(camera, viewport, _window.Premultiplied());
    // Has to come before the drawables, as they are batched as masked only if some mask reaches
    // into view.
    const PixelRect hole = GatherMasks(camera, viewport);
    for (const Visible &item : _visible) {
        Drawable &drawable = *item.drawable;
        _list.BeginDrawable(!hole.Empty() && drawable._maskInteraction != MaskInteraction::None);
        Guarded("while drawing", [&] { drawable.Draw(_list); });
    }
    _stats.drawables += static_cast<int>(_visible.size());
    _stats.triangles += static_cast<int>(_list._indices.size()) / 3;

    Bind(surface);
    const Pixel background = _list.Pack(camera.Background());
    // A target takes even a clear background as it is, to be rid of its former picture. On the
    // screen, a background that is not fully opaque is laid over what earlier cameras drew.
    Fill(viewport, background, camera.Target() || background.a == 255);
    // Cuts the batches into runs that are all masked or all unmasked, and submits them in turn to
    // keep the order from back to front. Flags no, no, yes, no make runs of 2, 1 and 1.
    for (std::span<const DrawList::Batch> rest = _list._batches; !rest.empty();) {
        const bool masked = rest.front().state.masked;
        const std::span run(rest.begin(), std::ranges::find_if(rest, [masked](const auto &batch) {
                                return batch.state.masked != masked;
                            }));
        if (masked)
            SubmitMasked(run, viewport, hole, surface);
        else
            Submit(_list, run, viewport);
        rest = rest.subspan(run.size());
    }
}

/// Puts the masks in view into their own list, and returns the pixels that they reach.
Renderer::PixelRect Renderer::GatherMasks(const Camera &camera, PixelRect viewport) {
    _maskList.Begin(camera, viewport, _window.Premultiplied());
    PixelRect reached;
    for (const SpriteMask *mask : _masks) {
        const Node &node = mask->GetNode();
        const PixelRect area =
            _maskList.ToPixels(node.World().Bounds(mask->GetSprite().Bounds())).Within(viewport);
        if (area.Empty() || !camera.CullingMask().Contains(node.GetLayer()))
            continue;
        _maskList.AddSprite(mask->GetSprite(), node.World(), Colors::WHITE);
        // The first area is taken as it is; joined with the empty rectangle at 0, 0 it would
        // stretch to the surface's corner. The union may hold pixels that no mask covers, and
        // those come through SubmitMasked uncut.
        reached = reached.Empty() ? area
                                  : PixelRect{std::min(reached.left, area.left),
                                              std::min(reached.top, area.top),
                                              std::max(reached.right, area.right),
                                              std::max(reached.bottom, area.bottom)};
    }
    return reached;
}

} // namespace lochos

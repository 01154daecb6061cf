#pragma once

#include "engine/core/app_static.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/layers.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace lochos {

class SpriteMask;
class Window;

/// What the last drawn frame took, over all cameras.
struct RenderStats {
    int drawables = 0;
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the enabled cameras: for each it culls the enabled drawables, sorts them, gathers their
/// triangles and hands the batches to the graphics device. The app owns one, which outlives the
/// scene.
class Renderer : public AppPart<Renderer> {
public:
    explicit Renderer(Window &window);

    /// The app's call at the end of each frame. A visible window is drawn and presented. Otherwise
    /// only render targets that a camera has just turned to are drawn, as it may not stay on them.
    void EndFrame();
    /// Draws the scene as it stands, and waits until the device has finished.
    void DrawAndWait();
    /// Draws the scene as it stands and returns the screen's pixels. Throws when headless.
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path &file) { Capture().SavePng(file); }

    const RenderStats &Stats() const { return _stats; }

private:
    friend class Camera;
    friend class Drawable;
    friend class SortingGroup;
    friend class SpriteMask;

    /// All that culling needs, packed tight: a level's whole table is scanned in microseconds.
    struct Entry {
        Rect bounds;
        LayerMask layer{};
        bool stale = false;
        Drawable *drawable = nullptr;
    };
    /// Layer, order, nearness, age.
    using SortKey = std::tuple<SortingLayer, int, float, std::uint64_t>;
    struct Visible {
        SortKey groupKey;
        SortKey ownKey;
        Drawable *drawable = nullptr;
    };
    using PixelRect = DrawList::PixelRect;

    void Add(Drawable &drawable);
    void Remove(Drawable &drawable);
    void Invalidate(const Drawable &drawable);
    void InvalidateBelow(const Node &node);
    void RefreshBounds();

    static SortKey KeyOf(const Sortable &sortable);
    void CollectVisible(const Camera &camera);
    void DrawTargets(bool newlyAimedAtOnly);
    void DrawScreen();
    void Present();
    void DrawCamera(const Camera &camera, const Texture *surface);
    PixelRect GatherMasks(const Camera &camera, PixelRect viewport);
    void Submit(const DrawList &source, std::span<const DrawList::Batch> batches, PixelRect within,
                bool erase = false);
    void SubmitMasked(std::span<const DrawList::Batch> batches, PixelRect viewport, PixelRect hole,
                      const Texture *surface);
    void Bind(const Texture *surface);
    void Fill(PixelRect area, Pixel color, bool replace);

    Window &_window;
    std::vector<Entry> _entries;
    std::vector<int> _freeSlots;
    std::vector<int> _staleSlots;
    std::vector<Camera *> _cameras;
    std::vector<SpriteMask *> _masks;
    std::unordered_map<const Node *, const SortingGroup *> _groups;

    std::vector<Visible> _visible;
    DrawList _list;
    DrawList _maskList;
    /// Stands for the screen when there is no window.
    std::unique_ptr<RenderTarget> _offscreen;
    /// Where masked drawables are put together before the holes are cut.
    std::unique_ptr<RenderTarget> _scratch;
    std::int64_t _frame = 0;
    std::chrono::steady_clock::time_point _lastPresented;
    RenderStats _stats;
};

} // namespace lochos

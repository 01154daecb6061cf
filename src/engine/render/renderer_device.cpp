// The renderer's dealings with the graphics device.

#include "engine/render/blend_modes.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <SDL.h>

#include <thread>

namespace lochos {
namespace {

using namespace std::chrono_literals;

/// Where vertical sync does not hold the loop back, these do.
constexpr auto SHORTEST_FRAME = 4ms;
constexpr auto MINIMIZED_FRAME = 50ms;

// Generic because PixelRect is private to DrawList and cannot be named here. SDL wants a width and
// height in place of the far edges.
SDL_Rect ToSdl(const auto &area) {
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

// Has to agree with DrawList::Pack: premultiplied colours need modes that do not multiply by alpha
// once more.
SDL_BlendMode ModeFor(Blend blend, bool premultiplied) {
    if (blend == Blend::Additive)
        return premultiplied ? blend_modes::Add() : SDL_BLENDMODE_ADD;
    return premultiplied ? blend_modes::Over() : SDL_BLENDMODE_BLEND;
}

} // namespace

void Renderer::Present() {
    if (!_window.Minimized())
        SDL_RenderPresent(_window.Device());
    // Counted from the end of the last call, so a frame that has already used up its time does not
    // sleep. At 50 ms, a minimized window runs at most 20 frames a second.
    std::this_thread::sleep_until(_lastPresented +
                                  (_window.Minimized() ? MINIMIZED_FRAME : SHORTEST_FRAME));
    _lastPresented = std::chrono::steady_clock::now();
}

void Renderer::DrawAndWait() {
    if (!_window.Device())
        throw std::logic_error("A headless app cannot draw");
    // All targets are drawn, not just the new ones, and before the screen, whose drawables may
    // show them.
    DrawTargets(false);
    DrawScreen();
    // The device cannot give a pixel back before it has drawn it.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(_window.Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(Pixel));
}

Bitmap Renderer::Capture() {
    // Leaves the screen's surface bound and not yet presented, and that bound surface is what is
    // read below, be it the window or the offscreen target.
    DrawAndWait();
    Bitmap picture(_window.Width(), _window.Height());
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    if (SDL_RenderReadPixels(_window.Device(), &whole, SDL_PIXELFORMAT_RGBA32,
                             picture.pixels.data(),
                             picture.width * static_cast<int>(sizeof(Pixel))) != 0)
        throw std::runtime_error(std::string("Cannot read the screen: ") + SDL_GetError());
    return picture;
}

void Renderer::Bind(const Texture *surface) {
    SDL_SetRenderTarget(_window.Device(), surface ? surface->Handle() : nullptr);
}

void Renderer::Fill(PixelRect area, Pixel color, bool replace) {
    // Blending a fully clear colour changes nothing, but replacing with one does: it wipes the
    // area.
    if (!replace && color.a == 0)
        return;
    SDL_Renderer *device = _window.Device();
    // The clip of the last batch is still set on the device and would cut the rectangle short.
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, color.r, color.g, color.b, color.a);
    PixelRect whole;
    // Gives the size of the surface now bound, so Bind has to come before Fill.
    SDL_GetRendererOutputSize(device, &whole.right, &whole.bottom);
    if (replace && area == whole) {
        SDL_RenderClear(device);
        return;
    }
    const SDL_Rect rect = ToSdl(area);
    SDL_SetRenderDrawBlendMode(device, replace ? SDL_BLENDMODE_NONE
                                               : ModeFor(Blend::Normal, _window.Premultiplied()));
    SDL_RenderFillRect(device, &rect);
}

void Renderer::Submit(const DrawList &source, std::span<const DrawList::Batch> batches,
                      PixelRect within, bool erase) {
    SDL_Renderer *device = _window.Device();
    for (const DrawList::Batch &batch : batches) {
        const DrawList::State &state = batch.state;
        const PixelRect clip = state.clip.Within(within);
        SDL_Texture *texture = state.texture ? state.texture->Handle() : nullptr;
        // A texture without a handle is skipped, since a null one would draw the batch as plain
        // colour.
        if (clip.Empty() || (state.texture && !texture))
            continue;

        const SDL_BlendMode mode = erase          ? blend_modes::Erase()
                                   : state.opaque ? SDL_BLENDMODE_NONE
                                                  : ModeFor(state.blend, _window.Premultiplied());
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // device.
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(device, mode);
        const SDL_Rect rect = ToSdl(clip);
        SDL_RenderSetClipRect(device, &rect);

        // The pointers start at the batch's first vertex, which is why its indices count from 0.
        // Position, colour and uv lie in one struct and so share one stride.
        const DrawList::DeviceVertex &first = source._vertices[batch.firstVertex];
        constexpr int STRIDE = sizeof(first);
        SDL_RenderGeometryRaw(device, texture, &first.position.x, STRIDE,
                              reinterpret_cast<const SDL_Color *>(&first.color), STRIDE,
                              &first.uv.x, STRIDE, batch.vertexCount,
                              &source._indices[batch.firstIndex], batch.indexCount, sizeof(int));
        ++_stats.drawCalls;
    }
}

// Only the rectangle that the masks reach takes the costly way through a second surface.
void Renderer::SubmitMasked(std::span<const DrawList::Batch> batches, PixelRect viewport,
                            PixelRect hole, const Texture *surface) {
    // Four strips around the hole: above and below at full width, then left and right between
    // them. They do not overlap, or translucent pixels would be blended twice. A hole that touches
    // the viewport's edge leaves an empty strip, which Submit skips.
    Submit(_list, batches, {viewport.left, viewport.top, viewport.right, hole.top});
    Submit(_list, batches, {viewport.left, hole.bottom, viewport.right, viewport.bottom});
    Submit(_list, batches, {viewport.left, hole.top, hole.left, hole.bottom});
    Submit(_list, batches, {hole.right, hole.top, viewport.right, hole.bottom});
    // A device that cannot erase leaves the whole rectangle open.
    if (!_window.Premultiplied())
        return;

    // Measured to the far edges rather than by the viewport's size, because batches keep their
    // pixel positions on the surface. A viewport from 400 to 800 needs a width of 800.
    if (!_scratch || _scratch->Width() < viewport.right || _scratch->Height() < viewport.bottom)
        _scratch = std::make_unique<RenderTarget>(std::max(viewport.right, _window.Width()),
                                                  std::max(viewport.bottom, _window.Height()));
    Bind(_scratch.get());
    // Clears only the hole; whatever earlier use left around it is never copied.
    Fill(hole, {}, true);
    Submit(_list, batches, hole);
    // The masks come last, to cut into the finished drawables and not into the surface behind
    // them.
    Submit(_maskList, _maskList._batches, hole, true);

    Bind(surface);
    const SDL_Rect rect = ToSdl(hole);
    // The clip set by the last batch may be smaller than the hole.
    SDL_RenderSetClipRect(_window.Device(), nullptr);
    // The scratch surface holds premultiplied colours here, as other devices have returned above.
    SDL_SetTextureBlendMode(_scratch->Handle(), blend_modes::Over());
    SDL_RenderCopy(_window.Device(), _scratch->Handle(), &rect, &rect);
}

} // namespace lochos

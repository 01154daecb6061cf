/*
 * Carries pictures from files into main memory and on to the graphics device. Bitmap reads and
 * writes files through SDL surfaces; Texture uploads bitmaps, converting them to premultiplied
 * alpha when the window asks for it. A texture's handle is good only for the device whose id was
 * noted at creation, so later uses go through Handle(), which gives null once that device is gone.
 * Without a device the constructors leave just a size.
 */
#include "engine/render/texture.h"

#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace lochos {
namespace {

constexpr int PIXEL_BYTES = sizeof(Pixel);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Filtering straight alpha would blend in the colour of clear pixels and leave a dark fringe.
void Premultiply(Bitmap &picture) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
    // plain division would give 100. Alpha 255 leaves a channel as it was.
    for (Pixel &pixel : picture.pixels) {
        const auto scale = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path &file) {
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A failed load passes on as null, so the one check below covers both reading and converting.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                              : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
    Bitmap picture(rgba->w, rgba->h);
    // Surface rows may be padded to `pitch` bytes, while Bitmap rows lie close together; the two
    // strides given here drop the padding.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), rgba->w * PIXEL_BYTES);
    return picture;
}

void Bitmap::SavePng(const std::filesystem::path &file) const {
    // The surface borrows the pixels and does not free them, so they must stay in place until the
    // PNG is written.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel *>(pixels.data()),
                                                             width, height, 32, width * PIXEL_BYTES,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    // Written into a file of its own, never through a link that lies in its place.
    const int descriptor =
        open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    FILE *stream = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
    if (!stream) {
        // Taken before close(), which may overwrite errno.
        const std::error_code error(errno, std::generic_category());
        if (descriptor >= 0)
            close(descriptor);
        throw std::system_error(error, "cannot write " + file.string());
    }
    // SDL_TRUE hands the stream to `out`, and the 1 passed to IMG_SavePNG_RW closes `out` whether
    // or not the saving succeeds. Only when `out` could not be made is the stream still ours to
    // close.
    SDL_RWops *out = SDL_RWFromFP(stream, SDL_TRUE);
    if (!out)
        std::fclose(stream);
    if (!out || IMG_SavePNG_RW(surface.get(), out, 1) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

// SDL does not define what a new static texture holds, so a clear bitmap is uploaded; without a
// device none is built.
Texture::Texture(int width, int height) : Texture(width, height, false) {
    if (_handle)
        Update(0, 0, Bitmap(width, height));
}

Texture::Texture(Bitmap picture) : Texture(picture.width, picture.height, false) {
    Update(0, 0, std::move(picture));
}

Texture::Texture(int width, int height, bool drawnInto) : _width(width), _height(height) {
    if (!Window::IsRunning() || !Window::Get().Device())
        return;
    SDL_Renderer *renderer = Window::Get().Device();
    _device = Window::Get().DeviceId();
    _handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                drawnInto ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                width, height);
    if (!_handle) {
        throw std::runtime_error(
            fmt::format("cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
    }
    SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
    // A new target's contents are undefined as well. The previous target is put back, so that one
    // made in the middle of drawing does not divert what follows.
    if (drawnInto) {
        SDL_Texture *previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, _handle);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, previous);
    }
}

// Once the device is gone SDL has already freed the texture, and destroying it again would touch
// dead memory.
Texture::~Texture() {
    if (Handle())
        SDL_DestroyTexture(_handle);
}

void Texture::Update(int x, int row, Bitmap patch) {
    // Checked before the handle, so a patch that does not fit throws even when nothing is drawn.
    if (x < 0 || row < 0 || x + patch.width > _width || row + patch.height > _height)
        throw std::out_of_range("the patch reaches outside the texture");
    if (!Handle() || patch.pixels.empty())
        return;
    // `patch` was taken by value, so the caller's pixels keep their straight alpha.
    if (Window::Get().Premultiplied())
        Premultiply(patch);
    const SDL_Rect area{x, row, patch.width, patch.height};
    SDL_UpdateTexture(_handle, &area, patch.pixels.data(), patch.width * PIXEL_BYTES);
}

SDL_Texture *Texture::Handle() const {
    // A device takes its textures with it.
    return Window::IsRunning() && Window::Get().DeviceId() == _device ? _handle : nullptr;
}

} // namespace lochos

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace lochos {

/// One pixel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel &) const = default;
};

/// A picture in main memory. Rows run from the top, as in picture files.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel &At(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    Pixel At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    /// Both throw std::runtime_error, naming the file.
    static Bitmap Load(const std::filesystem::path &file);
    void SavePng(const std::filesystem::path &file) const;
};

/// A picture on the graphics device. Texture coordinates run from (0, 0) at the upper left to
/// (1, 1) at the lower right. When the app does not draw, a texture has a size and nothing else.
/// It may outlive the app, and is blank from then on.
class Texture {
public:
    /// A clear texture, to be filled with Update (a glyph cache, say).
    Texture(int width, int height);
    explicit Texture(Bitmap picture);
    Texture(const Texture &) = delete;
    Texture &operator=(const Texture &) = delete;
    virtual ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Writes `patch` with its upper left corner at the given pixel. Allowed while drawing.
    void Update(int x, int row, Bitmap patch);

    /// For the renderer; null when there is nothing on the device.
    SDL_Texture *Handle() const;

protected:
    Texture(int width, int height, bool drawnInto);

private:
    int _width;
    int _height;
    SDL_Texture *_handle = nullptr;
    std::uint64_t _device = 0;
};

/// A texture that a camera draws into, and that is then shown like any other.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height) : Texture(width, height, true) {}

private:
    friend class Renderer;
    /// The last frame in which a camera pointed at it.
    std::int64_t _aimedAtInFrame = -2;
};

} // namespace lochos

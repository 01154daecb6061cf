/*
 * Times a frame drawn through SDL's renderer alone, in a hidden window of the offscreen video
 * driver. Both meshes and both textures are built once, before the loop, so an iteration pays only
 * for a clear, two geometry calls and a one-pixel read. The generators have fixed seeds, which
 * keeps the picture the same from run to run. The textures belong to the renderer and go with it,
 * so the renderer must outlive the frames and be destroyed before its window.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int SPRITES = 800;
constexpr int SPRITE_PIXELS = 64;
constexpr int TILE_PIXELS = 160;

/// A noisy square: opaque, or a disc on a clear ground.
SDL_Texture *MakeTexture(SDL_Renderer *renderer, int side, bool disc) {
    std::mt19937 random(1);
    std::vector<Uint32> pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Doubled coordinates measure from the centre without halves. With a side of 64, pixel
            // (0, 0) gives hypot(-64, -64), about 90.5, which is over 64 and so clear, while (32,
            // 32) gives 0 and is opaque.
            const bool clear = disc && std::hypot(2 * x - side, 2 * y - side) > side;
            // In ABGR8888 the top byte is alpha, so the OR makes a random colour fully opaque.
            pixels.push_back(clear ? 0 : static_cast<Uint32>(random()) | 0xFF000000U);
        }
    SDL_Texture *texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, side, side);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), side * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, disc ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void AddSquare(std::vector<SDL_Vertex> &mesh, SDL_FPoint center, float side, float radians) {
    const float cos = std::cos(radians) * side;
    const float sin = std::sin(radians) * side;
    // Two triangles that share the diagonal from (0, 0) to (1, 1). The corners are written out in
    // full because the meshes are drawn without indices: 800 sprites make 4800 vertices.
    for (const SDL_FPoint uv : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const float x = uv.x - 0.5F;
        const float y = uv.y - 0.5F;
        mesh.push_back({{center.x + x * cos - y * sin, center.y + x * sin + y * cos},
                        {255, 255, 255, 255},
                        uv});
    }
}

void DrawFrames(benchmark::State &state, SDL_Renderer *renderer) {
    std::vector<SDL_Vertex> ground;
    // Centres run from 80 in steps of 160, up to 1200 across and 720 down. That makes 8 by 5
    // tiles, the last row hanging 80 pixels over the bottom edge so that no strip stays bare.
    for (int y = TILE_PIXELS / 2; y < HEIGHT + TILE_PIXELS / 2; y += TILE_PIXELS)
        for (int x = TILE_PIXELS / 2; x < WIDTH + TILE_PIXELS / 2; x += TILE_PIXELS)
            AddSquare(ground, {static_cast<float>(x), static_cast<float>(y)}, TILE_PIXELS, 0);

    std::mt19937 random(1);
    std::uniform_real_distribution<float> share;
    std::vector<SDL_Vertex> sprites;
    for (int i = 0; i < SPRITES; ++i) {
        // Braces evaluate from left to right, so x takes the earlier random number and the layout
        // stays repeatable.
        const SDL_FPoint center{share(random) * WIDTH, share(random) * HEIGHT};
        AddSquare(sprites, center, SPRITE_PIXELS, share(random) * 2 * std::numbers::pi_v<float>);
    }

    SDL_Texture *tile = MakeTexture(renderer, TILE_PIXELS, false);
    SDL_Texture *disc = MakeTexture(renderer, SPRITE_PIXELS, true);
    const auto frame = [&] {
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, tile, ground.data(), static_cast<int>(ground.size()), nullptr,
                           0);
        SDL_RenderGeometry(renderer, disc, sprites.data(), static_cast<int>(sprites.size()),
                           nullptr, 0);
        // Reading a pixel back waits for the frame to finish.
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ABGR8888, &pixel, sizeof(pixel));
    };

    // The first frame compiles the shaders.
    frame();
    for ([[maybe_unused]] auto iteration : state)
        frame();
}

/// SDL alone: a full screen of ground and 800 turned sprites.
void BareFrame(benchmark::State &state) {
    // Override priority wins even over a video driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window *window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN);
    if (SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, 0)) {
        DrawFrames(state, renderer);
        SDL_DestroyRenderer(renderer);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Processor time is summed over all threads of the process, while wall time decides how many
// iterations are run.
BENCHMARK(BareFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

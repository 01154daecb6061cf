/*
 * Starts SDL's video layer, window and renderer, and feeds what the system sends into Input and
 * the Window's own events. The constructor opens all this unless the mode is headless; after that
 * PumpEvents drives everything, passing SDL events to Handle and HandleWindowEvent. Sizes end in
 * SetPixelSize, which keeps the Atlas's detail in step before it raises OnResized, and close
 * requests end in RequestClose. Positions leave here in pixels with y growing upwards, while SDL
 * reports the mouse in desktop units with y growing downwards. The Screen functions read the same
 * Window, so they follow each resize.
 */
#include "engine/render/window.h"

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/render/blend_modes.h"
#include "engine/render/display_loss.h"
#include "engine/render/screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace lochos {
namespace {

constexpr int MINIMUM_WIDTH = 640;
constexpr int MINIMUM_HEIGHT = 360;

// Raised before use, so the first Window gets id 1 and none gets 0; a headless one takes a number
// too.
std::uint64_t devicesMade = 0;

// Reads SDL's last error, so call it straight after the failed call, before another SDL call can
// replace the text.
std::runtime_error Failure(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// How much to scale a new window: up in half steps, so that it is not lost on a dense desktop,
/// or down to a little less than a desktop too small for it, so that none of it lies off screen.
float DesktopScale(int width, int height) {
    constexpr float MOST_OF_DESKTOP = 0.8F;
    constexpr float SMALL_DESKTOP_SHARE = 0.95F;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0)
        return 1;
    // The tighter of the two directions decides. For a 1280 by 720 window with 2560 by 1400
    // usable, that is min(2, 1.94) = 1.94.
    const float room = std::min(static_cast<float>(desktop.w) / static_cast<float>(width),
                                static_cast<float>(desktop.h) / static_cast<float>(height));
    if (room < 1) {
        // The scale below which the window would be under its minimum size. It wins over the
        // desktop's share, so on a tiny desktop the window may still be too large.
        const float smallest =
            std::max(static_cast<float>(MINIMUM_WIDTH) / static_cast<float>(width),
                     static_cast<float>(MINIMUM_HEIGHT) / static_cast<float>(height));
        return std::max(room * SMALL_DESKTOP_SHARE, smallest);
    }
    // A room of 1.94 gives floor(3.11) / 2 = 1.5. Rooms from 1 to just under 1.25 would round down
    // to 0.5, so the result is held at 1 or more.
    return std::max(std::floor(2 * room * MOST_OF_DESKTOP) / 2, 1.0F);
}

// Maps only the keys that edit or navigate. Typed characters come separately, as SDL_TEXTINPUT, so
// every other key gives nullopt.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return std::nullopt;
    }
}

} // namespace

int Screen::Width() { return Window::Get().Width(); }

int Screen::Height() { return Window::Get().Height(); }

Vec2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

float Screen::Dpi() { return Window::Get().Dpi(); }

// The hints come before SDL_InitSubSystem, because the choice of driver and the signal handlers
// are settled while it starts.
Window::VideoSystem::VideoSystem(DisplayMode mode) {
    // A finger must not arrive a second time as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool offscreen = mode == DisplayMode::Offscreen;
    // With its handlers in place SDL turns SIGINT and SIGTERM into SDL_QUIT. Offscreen, the
    // signals keep the effect they had before.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) {
        // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // SDL_SetHint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops an override left by an earlier offscreen Window in this process, and goes back to
        // what the environment says.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Trying the other drivers would only print their complaints ahead of our message.
        if (!SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }

    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen) {
        if (!started)
            throw Failure("cannot start offscreen graphics");
        return;
    }
    // Without a display, SDL may settle for a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (!started || driver == "offscreen" || driver == "dummy") {
        // A destructor does not run for an object whose constructor throws, so the started
        // subsystem has to be stopped by hand here.
        if (started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "no display found: start the game from a desktop (DISPLAY or WAYLAND_DISPLAY)");
    }
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Needs no Window, so it can also report that opening one failed. A variable that is set but empty
// counts as no desktop.
void ShowMessageBox(const std::string &title, const std::string &message) {
    const char *x11 = SDL_getenv("DISPLAY");
    const char *wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

// Serves both handles by overload. The order of the members in the class destroys the device
// first, then the window, then the video system.
void Window::Closer::operator()(SDL_Window *window) const { SDL_DestroyWindow(window); }

void Window::Closer::operator()(SDL_Renderer *device) const { SDL_DestroyRenderer(device); }

Window::Window(const WindowOptions &options)
    : _mode(options.mode), _width(options.width), _height(options.height),
      _deviceId(++devicesMade) {
    // If Open throws, ~Window does not run, but the members already filled still release what they
    // hold.
    if (_mode != DisplayMode::Headless)
        Open(options);
    Input::Reset();
    // Open may have replaced the requested height with the real one in pixels, so the detail is
    // chosen after it. SetPixelSize does not choose it when the size came out as requested.
    Atlas::ChooseDetail(_height);
}

Window::~Window() {
    // Runs before the members are destroyed, while the pages' device still exists.
    Atlas::FreeAllPages();
    // Closing them would wait for an answer from the display, forever. The process ends anyway.
    if (_displayLost) {
        (void)_device.release();
        (void)_window.release();
        (void)_video.release();
    }
}

void Window::Open(const WindowOptions &options) {
    _video = std::make_unique<VideoSystem>(_mode);
    const bool shown = _mode == DisplayMode::Window;
    // Stays hidden until the minimum size is set, so the player does not see it being set up. An
    // offscreen window is never shown.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (shown) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    }
    // An offscreen window keeps exactly the size asked for, whatever the desktop.
    const float scale = shown ? DesktopScale(_width, _height) : 1;
    _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED,
                                   RoundToInt(static_cast<float>(_width) * scale),
                                   RoundToInt(static_cast<float>(_height) * scale), flags));
    if (!_window)
        throw Failure("cannot open a window");
    // Waiting for the display's refresh makes sense only for a shown window; offscreen frames
    // should not be held up.
    _device.reset(SDL_CreateRenderer(_window.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_device)
        throw Failure("cannot start graphics");
    // Setting the mode doubles as the test: SDL refuses a blend mode that the renderer does not
    // support.
    _premultiplied = SDL_SetRenderDrawBlendMode(_device.get(), blend_modes::Over()) == 0;
    if (shown) {
        DisplayLoss::Watch(_window.get());
        SDL_SetWindowMinimumSize(_window.get(), MINIMUM_WIDTH, MINIMUM_HEIGHT);
        SDL_ShowWindow(_window.get());
        // From here on the size is in real pixels, not the requested one. Nobody can have
        // subscribed to OnResized yet.
        Measure();
    }
}

void Window::Measure() {
    int pixelsWide = 0;
    int pixelsHigh = 0;
    int unitsWide = 0;
    SDL_GetRendererOutputSize(_device.get(), &pixelsWide, &pixelsHigh);
    SDL_GetWindowSize(_window.get(), &unitsWide, nullptr);
    // A window 1280 units wide with 2560 pixels has a density of 2. The lower bound of 1 avoids
    // dividing by zero.
    _density = static_cast<float>(pixelsWide) / static_cast<float>(std::max(unitsWide, 1));

    // Projectors and virtual displays report nonsense.
    float reported = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, nullptr, &reported);
    // A failed query leaves 0, which is out of range as well. The fallback for a density of 2 is
    // 192. Both values are set before SetPixelSize, so listeners to OnResized see them up to date.
    _dpi = reported >= 50 && reported <= 700 ? reported : 96 * _density;
    SetPixelSize(pixelsWide, pixelsHigh);
}

// Ignores empty and unchanged sizes, so OnResized means a real change and the last usable size
// stays. Both fields and the Atlas are updated before listeners run.
void Window::SetPixelSize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || (newWidth == _width && newHeight == _height))
        return;
    _width = newWidth;
    _height = newHeight;
    Atlas::ChooseDetail(_height);
    OnResized.Raise();
}

// For a real window the size is in desktop units and only a request: Width and Height change when
// the size event reaches Measure. In the other modes it is in pixels and takes effect at once.
void Window::Resize(int newWidth, int newHeight) {
    if (_mode == DisplayMode::Window)
        SDL_SetWindowSize(_window.get(), newWidth, newHeight);
    else
        SetPixelSize(newWidth, newHeight);
}

void Window::SetIcon(std::string_view spriteKey) {
    if (_mode != DisplayMode::Window)
        return;
    Bitmap icon = Atlas::ReadPixels(spriteKey);
    if (icon.pixels.empty())
        return;
    // The surface borrows the bitmap's memory, with 4 bytes a pixel, so `icon` must outlive it.
    // SDL keeps its own copy for the window, so both can go afterwards.
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::PumpEvents() {
    // Without a video system there is nothing to poll. After a loss this also keeps the error and
    // the close request from repeating each frame.
    if (!_video || _displayLost)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    if (_mode == DisplayMode::Window && DisplayLoss::Happened()) {
        _displayLost = true;
        Log::Error("The connection to the display was lost. The game saves and quits.");
        RequestClose(true);
    }
}

void Window::Handle(const SDL_Event &event) {
    using Action = PointerInput::Action;
    const auto postMouse = [this](Action action, int x, int y) {
        // The half aims at the middle of the unit. With a density of 2 and a height of 1440, the
        // mouse at (10, 20) becomes (21, 1399).
        const Vec2 point{(static_cast<float>(x) + 0.5F) * _density,
                         static_cast<float>(_height) - (static_cast<float>(y) + 0.5F) * _density};
        Input::Post(PointerInput{action, Input::MOUSE_ID, point});
    };
    const auto postFinger = [&](Action action) {
        // A touchpad's fingers are not on the screen.
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            // Fingers come as fractions of the window, so density plays no part. At a height of
            // 1440, y = 0.25 becomes 1080.
            const Vec2 point{event.tfinger.x * static_cast<float>(_width),
                             (1 - event.tfinger.y) * static_cast<float>(_height)};
            Input::Post(PointerInput{action, event.tfinger.fingerId, point});
        }
    };

    switch (event.type) {
    case SDL_QUIT:
        // A close event just before makes this the player's wish, so it is not forced; a bare
        // SDL_QUIT is. The flag is cleared, so that a later signal counts as forced.
        RequestClose(!std::exchange(_closedByPlayer, false));
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_MOUSEMOTION:
        postMouse(Action::Move, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            postMouse(down ? Action::Down : Action::Up, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::Post(WheelInput{event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        postFinger(Action::Down);
        break;
    case SDL_FINGERMOTION:
        postFinger(Action::Move);
        break;
    case SDL_FINGERUP:
        postFinger(Action::Up);
        break;
    case SDL_TEXTINPUT:
        Input::Post(TextInput{event.text.text});
        break;
    case SDL_KEYDOWN:
        if (const auto key = KeyOf(event.key.keysym.sym)) {
            // A held Backspace or arrow goes on repeating, but a held Back or Enter acts once.
            if (!event.key.repeat || (*key != Key::Back && *key != Key::Enter))
                Input::Post(KeyInput{*key});
        }
        break;
    default:
        break;
    }
}

void Window::HandleWindowEvent(const SDL_Event &event) {
    // The size of an offscreen window is set through SetPixelSize, and Measure must not overwrite
    // it.
    if (_mode != DisplayMode::Window)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // Another display can change the density and dpi even when the window keeps its size.
        Measure();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        _closedByPlayer = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetMinimized(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetMinimized(false);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag goes on outside the window; only hovering ends.
        if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK))
            Input::Post(PointerInput{PointerInput::Action::Cancel, Input::MOUSE_ID, {}});
        break;
    default:
        break;
    }
}

void Window::RequestClose(bool forced) {
    // Once forced, it stays forced, even if the player then clicks the close button. It is set
    // first, so that a handler can read CloseForced.
    _closeForced = _closeForced || forced;
    if (OnCloseRequested.HasHandlers())
        OnCloseRequested.Raise();
    else
        App::Get().Quit();
}

void Window::SetMinimized(bool value) {
    // SDL can report the same state twice, such as restored and then maximised; only a change is
    // passed on.
    if (_minimized != value) {
        _minimized = value;
        (value ? OnMinimized : OnRestored).Raise();
    }
}

} // namespace lochos

#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds memory in its globals, which the leak checker takes for lost once the
// driver has been unloaded. Keeping it loaded leaves real leaks visible, as a suppression would
// not.
extern "C" int dlclose(void * /*library*/) { return 0; }
#endif

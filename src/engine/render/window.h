#pragma once

#include "engine/core/app_static.h"
#include "engine/core/event.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace lochos {

enum class DisplayMode {
    /// A window on the desktop; every frame is drawn.
    Window,
    /// No window, but a graphics device: frames are drawn when a picture is asked for.
    Offscreen,
    /// No graphics at all. Sprites still have their sizes, and the screen has one too.
    Headless,
};

struct WindowOptions {
    DisplayMode mode = DisplayMode::Headless;
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// Shows a message in a box of the desktop's, for a player who started the game without a
/// terminal, and returns when it is closed. Does nothing, at once, when there is no desktop.
void ShowMessageBox(const std::string &title, const std::string &message);

/// The app's window and the graphics device behind it, or their stand-ins when there is no
/// desktop. It turns the system's events into Input events and its own.
class Window : public AppPart<Window> {
public:
    /// Throws std::runtime_error, with a message for the player, when there is no display.
    explicit Window(const WindowOptions &options);
    ~Window();

    /// The screen has a new size in pixels.
    Event<> OnResized;
    Event<> OnMinimized;
    Event<> OnRestored;
    /// The player closed the window, the process was told to end (SIGTERM, SIGINT), or the display
    /// was lost. The app quits at once when nobody listens; a listener calls App::Quit when it is
    /// ready.
    Event<> OnCloseRequested;

    DisplayMode Mode() const { return _mode; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    float Dpi() const { return _dpi; }
    bool Minimized() const { return _minimized; }
    /// Whether the connection to the display has broken: nothing more can be shown or asked.
    bool DisplayLost() const { return _displayLost; }
    /// Whether the last close request must be obeyed whatever happens, as nobody is there to ask:
    /// the system asked, not the player, or the display was lost.
    bool CloseForced() const { return _closeForced; }

    /// Changes the size, as if the player had dragged a corner.
    void Resize(int newWidth, int newHeight);
    /// Does what the window's close button does, or with `forced` what the system's request does.
    void RequestClose(bool forced = false);
    /// Records that the window was minimised or restored, and tells the subscribers.
    void SetMinimized(bool value);
    /// Shows the sprite with this key, when there is one, as the window's icon.
    void SetIcon(std::string_view spriteKey);
    /// Handles what the system has sent since the last call.
    void PumpEvents();

    /// For the renderer. The device is null when headless.
    SDL_Renderer *Device() const { return _device.get(); }
    /// Tells this device from those of earlier apps in the process.
    std::uint64_t DeviceId() const { return _deviceId; }
    /// Whether textures hold premultiplied alpha, which every device but the last resort can blend.
    bool Premultiplied() const { return _premultiplied; }

private:
    /// Keeps the system's video layer running; outlives the window and the device.
    struct VideoSystem {
        explicit VideoSystem(DisplayMode mode);
        ~VideoSystem();
    };
    struct Closer {
        void operator()(SDL_Window *window) const;
        void operator()(SDL_Renderer *device) const;
    };

    void Open(const WindowOptions &options);
    void Measure();
    void SetPixelSize(int newWidth, int newHeight);
    void Handle(const SDL_Event &event);
    void HandleWindowEvent(const SDL_Event &event);

    DisplayMode _mode;
    int _width;
    int _height;
    float _dpi = 96;
    /// Pixels in one of the desktop's units, in which the mouse is reported.
    float _density = 1;
    bool _minimized = false;
    bool _displayLost = false;
    /// The close button comes as the window's event, and then as a request to end.
    bool _closedByPlayer = false;
    bool _closeForced = false;
    bool _premultiplied = false;
    std::uint64_t _deviceId;
    std::unique_ptr<VideoSystem> _video;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<SDL_Renderer, Closer> _device;
};

} // namespace lochos

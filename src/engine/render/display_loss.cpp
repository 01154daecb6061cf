#include "engine/render/display_loss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <csignal>

namespace lochos {
namespace {

std::atomic<bool> lost = false;

/// In place of the library's own, which would print two lines of its own about it.
int OnBrokenConnection(Display * /*display*/) {
    lost = true;
    return 0;
}

/// Returning, where the library's own would call exit, leaves the connection dead but the process
/// whole: every later call on it does nothing.
void InPlaceOfExit(Display * /*display*/, void * /*unused*/) { lost = true; }

} // namespace

void DisplayLoss::Watch(SDL_Window *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    lost = false;
    // A write to a display that has gone would end the process by SIGPIPE, unsaved, before the
    // library has read that the connection is broken and told us.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(OnBrokenConnection);
    XSetIOErrorExitHandler(info.info.x11.display, InPlaceOfExit, nullptr);
}

bool DisplayLoss::Happened() { return lost; }

} // namespace lochos

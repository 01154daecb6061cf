#pragma once

struct SDL_Window;

namespace lochos {

/// The X library ends the process from within when its connection to the display breaks, while the
/// game is in the middle of a frame. Watching the window's display turns that into a flag, so that
/// the game quits in its own way, saving first.
namespace DisplayLoss {

/// Does nothing for a window on another kind of display.
void Watch(SDL_Window *window);
/// Whether the connection to the watched display has broken. Any thread may ask.
bool Happened();

} // namespace DisplayLoss

} // namespace lochos

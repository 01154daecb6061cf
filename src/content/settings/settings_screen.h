#pragma once

#include "content/kit/kit.h"

namespace lochos {

/// Adds the settings screen, hidden, as the last child of a rectangle that covers the screen.
/// `opener` shows it; its own buttons "KeepSettings" and "GoBack" close it.
Node &AddSettingsScreen(kit::Widget parent, Button &opener);

/// The debug overlay, switched off. Once switched on it stays for all scenes.
Node &AddDebugOverlay(Node &root);

} // namespace lochos

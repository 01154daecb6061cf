#pragma once

#include "engine/scene/node.h"

namespace lochos {

class Camera;
class ProgressIndicator;

/// The places in a scene that its own builder fills, from the back to the front. All but the
/// camera are rectangles that cover the screen.
struct CommonScene {
    Camera &camera;
    /// The scene's own interface. The fade covers it.
    Node &screen;
    /// What is shown over the fade, as the generation overlay is.
    Node &overlay;
    /// What floats over both: tips, dragged pieces.
    Node &popups;
    /// Over even the dialog.
    Node &top;
    /// Short messages come up from the bottom, in the middle: place it elsewhere to keep it off
    /// controls of the scene's own. It is at most 600 wide, and wraps a longer text.
    Node &toast;
};

/// Gives a scene what every scene has: the main camera, both canvases, the fade, toast, modal text
/// and floating texts, and the sound and game managers. Call it first, so that all of these wake
/// before the scene's own nodes.
CommonScene AddCommonScene(Node &root);

/// The same without the game manager.
CommonScene AddCommonServices(Node &root);

/// A progress bar with its caption and percentage, 560 by 60.
ProgressIndicator &AddProgressBar(Node &parent);

/// The dialog's template and the sounds.
void RegisterCommonResources();

} // namespace lochos

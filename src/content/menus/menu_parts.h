#pragma once

#include "content/kit/kit.h"

namespace lochos {

/// Opens the scene's fade faster than usual, for a scene that is gone again in a moment.
void OpenSceneWithin(Node &root, float seconds);

/// Covers the parent with a backdrop. Returns a rectangle of the picture's own size that is scaled
/// and cropped with it, for whatever must stay on a spot of the picture.
Node &AddPainting(kit::Widget parent, std::string_view sprite);

/// One of the game's tips, picked at random.
Node &AddRandomTip(kit::Widget parent);

} // namespace lochos

#pragma once

#include <SDL.h>

/// The renderer's own: blend modes for textures with premultiplied alpha.
namespace lochos::blend_modes {

inline SDL_BlendMode Compose(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source,
                                      destination, SDL_BLENDOPERATION_ADD);
}

inline SDL_BlendMode Over() {
    return Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

inline SDL_BlendMode Add() { return Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE); }

/// Takes away as much of the destination as the source covers.
inline SDL_BlendMode Erase() {
    return Compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

} // namespace lochos::blend_modes

#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/storage/enum_names.h"

#include <string>
#include <vector>

namespace lochos {

/// One hint, for the loading screen or the tutorial.
struct SOTip {
    /// How pictures and text are laid out.
    enum class Directions { HORISONTAL, VERTICAL };

    std::vector<Sprite> images;
    /// When set, it is cloned into the panel in place of the images.
    Template animatedImageOriginal;
    /// A text key, or the text itself when `isLocalisedText` is false.
    std::string tipText;
    bool isLocalisedText = true;
    Directions direction = Directions::HORISONTAL;

    static void Fields(auto &self, auto &field) {
        field("images", self.images);
        field("animatedImageOriginal", self.animatedImageOriginal);
        field("tipText", self.tipText);
        field("isLocalisedText", self.isLocalisedText);
        field("direction", self.direction);
    }
};

constexpr auto EnumNames(SOTip::Directions) {
    using enum SOTip::Directions;
    return std::array{EnumName{HORISONTAL, "HORISONTAL"}, EnumName{VERTICAL, "VERTICAL"}};
}

} // namespace lochos

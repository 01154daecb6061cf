#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

#include <vector>

namespace lochos {

class Image;

/// Gives a squad that is being built, and has its side, an info panel.
void AddSquadPanel(Node &squad);

/// The three icons that show a load, and their pictures.
struct LoadMarks {
    std::vector<Ref<Image>> icons;
    Sprite light = Sprite::Find("icons/weight_very_light");
    Sprite medium = Sprite::Find("icons/weight");
    Sprite heavy = Sprite::Find("icons/weight_very_heavy");
};
LoadMarks AddLoadMarks(Node &row, float size);

} // namespace lochos

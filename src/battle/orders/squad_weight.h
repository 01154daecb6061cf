#pragma once

#include "battle/stats/unit_stats.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace lochos {

class Image;
class Squad;

/// Switches on as many of the icons as a load takes, and gives them its picture.
void ShowLoad(UnitStats::EquipmentWeight load, const std::vector<Ref<Image>> &icons, Sprite light,
              Sprite medium, Sprite heavy);

/// Shows the load that a squad's soldiers carry as a row of up to three icons.
class SquadWeight final : public Component {
public:
    /// The player's squad when not set.
    Ref<Squad> squad;
    std::vector<Ref<Image>> weightIcons;
    Sprite lihgtWeight;
    Sprite mediumWeight;
    Sprite heavyWeight;

    /// While it is not active, the icons stay as they are.
    bool Active() const { return active; }
    void SetActive(bool value);
    void Present();

    void OnStart() override;

private:
    bool active = true;
};

} // namespace lochos

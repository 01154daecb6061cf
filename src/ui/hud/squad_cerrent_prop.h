#pragma once

#include "battle/items/description.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_rect.h"

#include <optional>
#include <vector>

namespace lochos {

struct FormationStats;
class Image;
class Squad;
struct SOTerrainStatsModifier;
struct UnitStatsModifier;

/// One icon of the property row. A click opens its description in the tips panel.
class SquadPropertyIndicator final : public Component, public ClickHandler {
public:
    /// Either may be absent. The background is green for a help, red for a harm, else black.
    Ref<Image> img;
    Ref<Image> background;

    /// What is not given stays as it was; with neither sprite nor description the icon is hidden.
    void Present(Sprite sprite = {}, std::optional<Description> d = {},
                 std::optional<bool> isPositive = {});

    void OnPointerClick(const PointerEventData &event) override;

private:
    Description desc;
};

/// The row of icons for all that shapes the player's squad just now: its load, its formation, a
/// fight, the modifiers of its skills and the ground under it.
class SquadCerrentProp final : public UiComponent {
public:
    /// Its root carries a SquadPropertyIndicator.
    Template iconOrginal;
    Sprite inFightIco;
    /// Their parent carries the indicator of the load.
    std::vector<Ref<Image>> weightIcons;
    Sprite lightWeight;
    Sprite mediumWeight;
    Sprite heavyWeight;

    void OnStart() override;

private:
    using Indicators = std::vector<Ref<SquadPropertyIndicator>>;

    /// A new icon at that place among the row's children, or last.
    SquadPropertyIndicator &CreateNew(const char *name, int index);
    void ShowFormation(const FormationStats &stats);
    void ShowInFight(bool inFight);
    void ShowModifiers(const std::vector<UnitStatsModifier> &modifiers);
    void ShowTerrains(const std::vector<const SOTerrainStatsModifier *> &terrains);
    void ShowEquipment();

    Ref<Squad> squad;
    Ref<SquadPropertyIndicator> formationInd;
    Ref<SquadPropertyIndicator> inFightInd;
    /// These only grow; the icons left over are hidden.
    Indicators modifiersInd;
    Indicators terrainModifiersInd;
};

} // namespace lochos

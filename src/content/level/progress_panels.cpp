/*
 * Builds the widgets that show the player's progress: amounts of currency on pills, and the grid
 * of equipment kinds. Each builder lays out its nodes, adds the component that fills them, and
 * hands it the labels or the template it draws with.
 */
#include "content/level/progress_panels.h"

#include "content/kit/kit.h"
#include "screens/market/allowed_equipmant_panel.h"
#include "screens/market/score_panel.h"

namespace lochos {

using namespace kit;

Label &AddAmount(Node &parent, std::string name, std::string_view icon, float width) {
    Image &pill = Sized(AddImage(parent, std::move(name), "skin/pill"), {width, 44});
    Place(AddIcon(pill, "Icon", icon, 38), Align::Left, {3, 0});
    // The icon starts 3 from the left edge and is 38 wide, so it ends at 41. A text that starts at
    // 42 stays clear of it.
    return Stretch(AddLabel(pill, "Amount", "", Number().Sized(24).Centered()),
                   {.left = 42, .right = 14});
}

ScorePanel &AddScorePanel(Node &parent, std::string name, float amountWidth) {
    Node &row = FitContent(AddRow(parent, std::move(name), 10, Align::Center));
    auto &panel = row.Add<ScorePanel>();
    panel.gold = &AddAmount(row, "Gold", "icons/gold", amountWidth);
    panel.silver = &AddAmount(row, "Silver", "icons/silver", amountWidth);
    panel.expirience = &AddAmount(row, "Experience", "icons/experience", amountWidth);
    return panel;
}

AllowedEquipmantPanel &AddAllowedEquipmentPanel(Node &parent, std::string name, float iconSize) {
    // With 0 columns the grid takes their number from its width.
    Node &grid = AddGrid(parent, std::move(name), 0, {iconSize, iconSize});
    grid.Require<GridLayout>().EditRules().align = Align::Top;
    auto &panel = grid.Add<AllowedEquipmantPanel>();
    panel.itemOriginal = Template("Kind", [](Node &icon) {
        icon.Add<Image>(Sprite{}, Image::Mode::KeepAspect);
        icon.Add<TempAllowedEquipmentItemUI>();
    });
    return panel;
}

} // namespace lochos

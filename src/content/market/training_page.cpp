/*
 * Builds a row for each stat in the tuning, where the whole row is the button that trains it.
 * AddStatRow copies the levels and prices into a StatsUpgrade on the row, and gives it the labels
 * and bars that it works with. AddPriceTag then completes the same component with the price and
 * the bar of the next level. The labels for amounts start empty here.
 */
#include "content/market/market_pages.h"

namespace lochos {
namespace {

using namespace kit;

/// Looks like the row's button. The bar under the price shows how much of it has been paid.
void AddPriceTag(Node &row, StatsUpgrade &upgrade) {
    Node &place = AddBox(row, "Offer", {230, 54});
    AddIcon(place, "Done", "icons/tick", 34, GOOD);
    // Stretched over the tick that was added before it, so the tick comes into view when the tag
    // is put away.
    Node &tag = Stretch(AddImage(place, "Price", "skin/button_selected")).GetNode();
    AsRow(tag, 6, {14, 14, 0, 12});
    Flexible(AddLabel(tag, "Caption", kit::Key("upgrade"), Name().Sized(18).Colored(GLAZE)));
    AddIcon(tag, "Icon", "icons/experience", 26);
    upgrade.cost = &AddLabel(tag, "Cost", {}, Number().Sized(21).Colored(GLAZE));
    upgrade.sliderToNextLevel = &AddBar(tag, "LevelProgress", GOOD);
    Dock(Floating(BarOf(*upgrade.sliderToNextLevel)), Align::Bottom, 9, {12, 12, 0, 7});
    // The gain is listed with the price tag, so additionalValue must be set before this function
    // is called.
    upgrade.offer = {&tag, &upgrade.additionalValue->GetNode()};
}

void AddStatRow(Node &panel, const MarketTuning::Training &design, const Curve &costCurve) {
    // One key names the node, the icon and both texts: for health they would be Train_health,
    // icons/health, health and health_description.
    const std::string key = StatsUpgrade::KeyOf(design.stat);
    Node &row = Flexible(AddPanel(panel, "Train_" + key, {}, PanelLook::Inset), 1, 1);
    row.Require<LayoutElement>().EditRules().preferredHeight = 64;
    AsRow(row, 16, {14, 10, 0, 0});
    Theme(row.Add<Button>());
    auto &upgrade = row.Add<StatsUpgrade>();
    upgrade.statName = design.stat;
    upgrade.uprgadeLevelsCount = design.levels;
    upgrade.minCost = design.minCost;
    upgrade.maxCost = design.maxCost;
    upgrade.upgradeCost = costCurve;

    AddIcon(AddIcon(row, "Emblem", "skin/round", 58), "Icon", "icons/" + key, 32, GLEAM);
    Node &words = AddBox(row, "Words", {470, 70});
    upgrade.name =
        &Dock(AddLabel(words, "Name", kit::Key(key), Name()), Align::Top, 30, {.top = 3});
    Dock(AddLabel(words, "About", kit::Key(key + "_description"),
                  Note().Sized(14).Aligned(Align::TopLeft)),
         Align::Bottom, 37);

    Node &state = Flexible(AddBox(row, "State", {0, 54}));
    upgrade.currentValue = &Dock(
        AddLabel(state, "Value", {}, Number().Sized(26).Aligned(Align::Left)), Align::Top, 34);
    upgrade.additionalValue =
        &Dock(AddLabel(state, "Gain", {}, Number().Colored(GOOD)), Align::Top, 34);
    upgrade.sliderToHightestLevel = &AddBar(state, "WholeProgress");
    // Of the 54 in height the texts take 34 from the top and this bar 13 with 4 beneath it, which
    // leaves 3 between.
    Dock(BarOf(*upgrade.sliderToHightestLevel), Align::Bottom, 13, {.bottom = 4});
    AddPriceTag(row, upgrade);
}

} // namespace

void BuildTrainingPage(Node &page, const MarketTuning &tuning) {
    Node &panel = AddPagePanel(page, "Drills", "tutorial_tip_market_stats_train_name");
    Node &heading = *panel.FindChild("Heading");
    Flexible(AddHint(heading, "tutorial_tip_training_page_desc")).SetAlign(Align::Right);
    for (const MarketTuning::Training &design : tuning.training)
        AddStatRow(panel, design, tuning.trainingCostCurve);
}

} // namespace lochos

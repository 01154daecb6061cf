/*
 * Builds the hospital page: a ward with the squad's health in ranks of helmets, and a desk where
 * silver buys health. HospitalRoom sits on the page and receives the rank template, the container
 * for the ranks, the dropdown for the order of healing and the converter.
 */
#include "battle/squad/squad.h"
#include "content/market/market_pages.h"
#include "screens/exchange/number_converter.h"
#include "screens/hospital/hospital_room.h"

namespace lochos {
namespace {

using namespace kit;

void BuildRank(Node &line) {
    constexpr float CELL = 62;
    AsRow(line, 8, {}, Align::Center);
    // The length is read from the player's squad without a check, so the squad has to exist by the
    // time the template runs this. The ward has 734 inside its paddings: ten cells take 10 * 62 +
    // 9 * 8 = 692, and an eleventh would not fit.
    for (int i = 0; i < Squad::playerSquadInstance->squadLength; ++i) {
        // The rim and the helmet tone the pure colours of health down to those of glazed tiles.
        const Image &cell = Sized(AddImage(line, "Soldier", "skin/rounded"), {CELL, CELL});
        Stretch(AddImage(cell, "Glaze", "skin/rounded", Color::Hex(0x6A4A22, 0.42F)));
        AddIcon(cell, "Helmet", "icons/slot_helmet", 42, GLAZE.WithAlpha(0.85F));
        Stretch(AddImage(cell, "Rim", "skin/cell_frame", GLAZE.WithAlpha(0.45F)));
    }
}

} // namespace

void BuildHospitalPage(Node &page, const MarketTuning &tuning) {
    auto &room = page.Add<HospitalRoom>();
    room.LineOriginalUnitHealthIndicator = Template("Rank", BuildRank);

    Node &ward = AddPagePanel(page, "Ward", "squad");
    AddHint(ward, "tutorial_tip_hospital_squad_state");
    AddSpacer(ward);
    Sized(AddIcon(ward, "Medallion", "skin/medallion_hoplite", 0), {0, 190});
    AddSpacer(ward);
    // The padding leaves 226 of the height, and three ranks take 3 * 62 + 2 * 8 = 202.
    room.containerUnitHealthIdicators = &AddPanel(ward, "Ranks", {0, 250}, PanelLook::Inset);
    AsColumn(*room.containerUnitHealthIdicators, 8, Padding::All(12), Align::Center);

    Node &desk = AddPagePanel(page, "Treatment", "tutorial_tip_market_hospital_name", 440);
    AddHint(desk, "tutorial_tip_hospital_heal_squad");
    AddSpacer(desk);
    AddSection(desk, "OrderTitle", kit::Key("healing_priority"));
    room.healTarget = &Flexible(AddDropdown(desk, "HealingOrder"));
    AddSpacer(desk);
    room.converter =
        &AddConverter(desk, "Healing", tuning.silverToHealth, "icons/silver", "icons/health", BAD);
    // The group is on the converter's own node, so it covers the rates, slider and button but not
    // the dropdown above.
    room.healControl = &room.converter->GetNode().Add<CanvasGroup>();
}

} // namespace lochos

/*
 * Builds the two screens that close a level, as hidden nodes that fill their parent. AddScreen
 * lays the shared base of backdrop, title and meander; each builder then adds its own panels,
 * stores pointers to them in the component on the screen, and gets its button to the next scene
 * from AddWayOn. The pointers lead to nodes inside the same screen, so removing a panel means
 * clearing its pointer too.
 */
#include "content/level/end_screens.h"

#include "content/kit/kit.h"
#include "content/level/progress_panels.h"
#include "data/wrappers/advert_buttons.h"
#include "level/flow/death_screen.h"
#include "level/flow/temp_values_end_level_screen.h"
#include "level/flow/to_another_scene_button.h"
#include "screens/market/allowed_equipmant_panel.h"
#include "screens/market/score_panel.h"

namespace lochos {

using namespace kit;

namespace {

constexpr float AMOUNT_WIDTH = 170;

Node &AddScreen(Node &parent, std::string name, std::string_view backdrop, std::string titleKey,
                float titleTop) {
    Node &screen = Stretch(AddBox(parent, std::move(name)));
    // Hiding goes through the group and not SetActive, so revealing the screen has to go through
    // the group as well.
    screen.Add<CanvasGroup>().SetShown(false);
    AddBackdrop(screen, backdrop);
    Place(AddLabel(screen, "Title", Key(std::move(titleKey)), Title().Sized(44).Outlined()),
          Align::Top, {0, -titleTop}, {1100, 60});
    // The title is 60 high, so 62 leaves a gap of 2 under it. On the results screen the title
    // spans 22 to 82 from the top and the meander 84 to 96, clear of the score at 112.
    Place(AddMeander(screen, GLEAM), Align::Top, {0, -titleTop - 62}, {532, 12});
    return screen;
}

Button &AddWayOn(Node &screen, Align place, Vec2 offset, std::string name, std::string key,
                 ButtonLook look, std::string_view icon, SceneIndex target) {
    Node &row = FitContent(Place(AddRow(screen, "Buttons", 16), place, offset));
    Button &button =
        Sized(AddButton(row, std::move(name), Key(std::move(key)), look, icon), {240, 56});
    button.GetNode().Add<ToAnotherSceneButton>(target);
    return button;
}

} // namespace

Node &AddResultsScreen(Node &parent) {
    Node &screen =
        AddScreen(parent, "ResultsScreen", "backdrops/results", "your_money_and_exp", 22);
    auto &results = screen.Add<TempValuesEndLevelScreen>();
    results.score = &Place(AddScorePanel(screen, "Spoils", AMOUNT_WIDTH), Align::Top, {0, -112});
    results.score->isTempValues = true;

    // As narrow as its words, so that it hides little of the painting on a wide screen.
    Node &finds = Place(AddPanel(screen, "Finds"), Align::Bottom, {0, 24});
    AsColumn(FitContent(finds), 8, {36, 20, 36, 20});
    results.textEquipmantTooltip = &AddLabel(finds, "Caption", "", Body().Sized(20).Centered());
    // A long text wraps before it reaches the way on at the bottom right.
    results.textEquipmantTooltip->GetNode().Add<LayoutElement>(ElementRules{.maxWidth = 640});
    results.equipment = &AddAllowedEquipmentPanel(finds, "NewEquipment");
    results.equipment->tempValues = true;

    // This button's node carries both ToAnotherSceneButton, from AddWayOn, and ButtonShowAds; the
    // death screen's button has only the first.
    AddWayOn(screen, Align::BottomRight, {-24, 24}, "ToMarket", "continue_game", ButtonLook::Arrow,
             "icons/market", SceneIndex::MARKET)
        .GetNode()
        .Add<ButtonShowAds>();
    return screen;
}

Node &AddDeathScreen(Node &parent) {
    Node &screen = AddScreen(parent, "DeathScreen", "backdrops/death", "you_died", 70);

    // The button below starts at 32 and is 56 high, so it reaches 88 and leaves 20 free under this
    // row.
    Node &kept =
        Place(AddRow(screen, "Kept", 14, Align::Center), Align::Bottom, {0, 108}, {700, 44});
    AddLabel(kept, "Caption", Key("your_exp"), Name().Outlined());
    auto &score = kept.Add<ScorePanel>();
    score.expirience = &AddAmount(kept, "Experience", "icons/experience", AMOUNT_WIDTH);
    score.isTempValues = true;
    // The row starts switched off; DeathScreen gets it as details, and so has the means to switch
    // it on.
    kept.SetActive(false);
    screen.Add<DeathScreen>().details = &kept;

    AddWayOn(screen, Align::Bottom, {0, 32}, "ToMainMenu", "toMainMenu", ButtonLook::Terracotta,
             "icons/home", SceneIndex::MAIN_MENU);
    return screen;
}

} // namespace lochos

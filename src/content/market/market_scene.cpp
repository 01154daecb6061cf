/*
 * Builds the market: a header, five pages that share one place, and the dialogs and helps over
 * them. Every page has a tab in one ToggleGroup, and the tab's value switches the page on and off,
 * so pages are built once and then only shown or hidden. The order in BuildMarket matters, since
 * later steps use nodes made by earlier ones. Tips are hidden when a tab or the settings button is
 * used, so that none is left over a view it does not belong to.
 */
#include "content/market/market_scene.h"

#include "content/common/common_scene.h"
#include "content/level/progress_panels.h"
#include "content/market/market_pages.h"
#include "content/settings/settings_screen.h"
#include "engine/render/atlas.h"
#include "level/flow/to_another_scene_button.h"
#include "screens/market/market_reminder.h"
#include "screens/market/score_panel.h"
#include "ui/dialogs/tips_panel.h"
#include "ui/sound/sound_manager.h"

namespace lochos {
namespace {

using namespace kit;
using Reminder = MarketReminder::ReminderType;

constexpr float HEADER_HEIGHT = 54;
constexpr float TABS_HEIGHT = 44;

struct Page {
    const char *name;
    const char *captionKey;
    const char *icon;
    void (*build)(Node &page, const MarketTuning &tuning);
};

// The tabs stand in this order, and the first page is the one open at the start. The names become
// nodes such as "StudiesTab", which the reminders below and the market's helps look up, so a
// renamed page has to be renamed there too.
constexpr std::array<Page, 5> PAGES{{
    {"Market", "tutorial_tip_market_main_page_name", "icons/market", BuildTradePage},
    {"Hospital", "tutorial_tip_market_hospital_name", "icons/hospital", BuildHospitalPage},
    {"Studies", "tutorial_tip_market_studies_name", "icons/studies", BuildStudiesPage},
    {"Training", "tutorial_tip_market_stats_train_name", "icons/training", BuildTrainingPage},
    {"Exchange", "tutorial_tip_market_zones_donate_name", "icons/exchange", BuildExchangePage},
}};

/// Returns the button that opens the settings.
Button &AddHeader(Node &screen) {
    // The button is returned because the settings screen is built later and needs it.
    Node &header =
        Dock(AddPanel(screen, "Header", {}, PanelLook::Header), Align::Top, HEADER_HEIGHT);
    AsRow(header, 14, {26, 16, 0, 3});
    AddLabel(header, "Wordmark", "Lochos", Title().Sized(28));
    Flexible(AddMeander(header));
    ScorePanel &score = AddScorePanel(header, "Score", 150);
    score.summTextTime = 0.35F;
    score.popOverAmount = true;

    Node &buttons = AddRow(header, "MenuButtons", 6);
    Button &settings = AddRoundButton(buttons, "OpenSettings", "icons/settings", TOUCH_SIZE);
    AddRoundButton(buttons, "ToMainMenu", "icons/home", TOUCH_SIZE)
        .GetNode()
        .Add<ToAnotherSceneButton>(SceneIndex::MAIN_MENU, true);
    return settings;
}

/// A badge on the upper edge of a button, lit while a slot of that kind is empty.
void AddReminder(Widget button, Reminder type, float fromRight) {
    const bool skill = type == Reminder::SKILL;
    const Image &badge =
        AddIcon(button, skill ? "SkillReminder" : "SupplyReminder", "skin/badge_round", 28);
    // The offset is measured inwards from the right edge, and a negative one puts the badge beyond
    // it: -4 sticks out by 4. On the battle button 14 and 42 are 28 apart, the width of a badge,
    // so the two stand side by side.
    Place(Floating(badge), Align::TopRight, {-fromRight, 10});
    AddIcon(badge, "Icon", skill ? "icons/slot_skill" : "icons/slot_consumable", 18, BAD_INK);
    badge.GetNode().Add<MarketReminder>(type);
}

void AddPage(Node &body, ToggleGroup &tabs, const Page &design, const MarketTuning &tuning) {
    const std::string name = design.name;
    Node &page = Dock(AddRow(body, name + "Page", 10), Align::Bottom, PAGE_SIZE.y);
    // The page is filled while it is still active, and hidden below if its tab is off.
    design.build(page, tuning);

    Toggle &tab =
        Flexible(AddTab(tabs, name + "Tab", kit::Key(design.captionKey), tabs, design.icon));
    // Nothing is selected when the first tab arrives, so it turns itself on. The later ones find a
    // selection and stay off.
    tab.SetOn(!tabs.Selected());
    // The page is set by hand once, because the handler is added only afterwards and misses the
    // change made by SetOn.
    page.SetActive(tab.IsOn());
    tab.OnValueChanged.Add(&page, &Node::SetActive);
    // Clearing removes whatever AddTab has attached, so that its response does not come on top of
    // the tab's own sound.
    tab.OnUsed.Clear();
    tab.OnUsed.Add(&tab, [] {
        SoundManager::PlayUi(&SOSoundContainer::UIAudioClips::tabChanged);
        TipsPanel::Instance()->Hide();
    });
}

void AddPages(Node &screen) {
    // The height is 594 for the page, 44 for the tabs and 8 between them, 646 in all. The body is
    // moved down by 54 / 2 + 1 = 28, which centres it in the room that the header leaves.
    Node &body = Place(AddBox(screen, "Pages"), Align::Center, {0, -HEADER_HEIGHT / 2 - 1},
                       PAGE_SIZE + Vec2{0, TABS_HEIGHT + 8});
    body.Add<HideTipsPanel>();
    // The wall just fills a screen of 16 by 9. On any other, the agora shows around it.
    Stretch(AddImage(body, "Shadow", "skin/shadow"), Padding::Sides(-34, -34));
    // With 14 added on either side the wall is 1252 + 28 = 1280 wide.
    Stretch(AddImage(body, "Wall", "skin/wall"), Padding::Sides(-14, -14));
    Node &row = Dock(AddRow(body, "Tabs", 8), Align::Top, TABS_HEIGHT);
    auto &tabs = row.Add<ToggleGroup>();
    // Loaded once for all pages. It lives only until this function returns, so a page must copy
    // the numbers it needs and keep no reference to it.
    const MarketTuning tuning = MarketTuning::Load();
    for (const Page &page : PAGES)
        AddPage(body, tabs, page, tuning);

    // The button follows the tabs in their row and has a fixed width. With five gaps of 8 that
    // leaves 1252 - 262 - 40 = 950 for the tabs to share.
    Button &toBattle =
        Sized(AddButton(row, "ToBattle", kit::Key("tutorial_tip_market_play_page_name"),
                        ButtonLook::Arrow, "icons/in_fight"),
              {262, TABS_HEIGHT});
    toBattle.GetNode().Add<ToAnotherSceneButton>(SceneIndex::LEVEL);
    AddReminder(toBattle, Reminder::SKILL, 14);
    AddReminder(toBattle, Reminder::CONSUMABLE, 42);
    // The same badges show where the slots can be filled.
    AddReminder(*row.FindChild("StudiesTab"), Reminder::SKILL, -4);
    AddReminder(*row.FindChild("MarketTab"), Reminder::CONSUMABLE, -4);
}

void BuildMarket(Node &root) {
    const CommonScene scene = AddCommonScene(root);
    // The backdrop is added first, so that everything else lies over it.
    AddBackdrop(scene.screen, "backdrops/market", Color::Hex(0x9A8068))
        .GetNode()
        .Add<HideTipsPanel>();
    AddPages(scene.screen);
    Button &openSettings = AddHeader(scene.screen);
    AddNumberPicker(scene.screen);
    AddSettingsScreen(scene.screen, openSettings);
    openSettings.OnUsed.Add(&openSettings, [] { TipsPanel::Instance()->Hide(); });
    // The helps look up their targets by name and leave out a note whose target is not found, so
    // they come after the pages and the header.
    AddMarketHelps(scene.screen);
}

} // namespace

Node &AddPagePanel(Node &page, std::string name, const char *titleKey, float width) {
    Node &panel = AddPanel(page, std::move(name), {width, PAGE_SIZE.y});
    // A width of its own keeps its long texts from crowding the panel beside it.
    panel.Add<LayoutElement>(
        ElementRules{.preferredWidth = width, .flexibleWidth = width > 0 ? 0.0F : 1.0F});
    AsColumn(panel, 6, {22, 22, 8, 35});
    AddLabel(Sized(AddRow(panel, "Heading"), {0, TOUCH_SIZE}), "Title", kit::Key(titleKey),
             Heading());
    // The meander floats outside the column. It is 12 high and starts 13 above the lower edge, so
    // it ends at 25, within the 35 that the column keeps free at the bottom.
    Dock(Floating(AddMeander(panel)), Align::Bottom, 12, {26, 26, 0, 13});
    return panel;
}

Label &AddHint(Widget parent, const char *key) {
    return AddLabel(parent, "Hint", kit::Key(key), Note());
}

SceneDefinition MarketScene() {
    // The pictures are preloaded in three separate steps. The last is the one that both the
    // backdrop and the exchange page draw.
    return {"Market",
            BuildMarket,
            {[] { Atlas::Preload("items/"); }, [] { Atlas::Preload("upgrades/"); },
             [] { Atlas::Preload("backdrops/market"); }}};
}

} // namespace lochos

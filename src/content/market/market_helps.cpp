// The market's one-time helps: six screens of notes, each pointing at what it explains. A visit
// shows at most one, in the order of the chain, so that a new player learns the market a part at a
// time.

#include "content/market/market_pages.h"
#include "content/tutorial/tutorial_kit.h"
#include "level/tutorial/tutorial_hints.h"

namespace lochos {
namespace {

using namespace kit;
using Help = StartMarketSceneTutorial::Type;

/// A note: what it points at, from which side, and what it says.
struct Note {
    const char *target;
    Align from;
    const char *key;
    float width = 300;
    /// Moves the note beside its arrow, to keep clear of the others and of the screen's edges.
    Vec2 shift = {};
};

struct HelpDesign {
    Help type;
    const char *name;
    const char *titleKey;
    std::vector<Note> notes;
    /// The bar goes over the header, to leave the bottom of the page in sight.
    bool barOnTop = false;
};

std::vector<HelpDesign> Designs() {
    return {
        {Help::OVERVIEW,
         "Overview",
         "tutorial_tip_market_overview_name",
         {{"Tabs", Align::Bottom, "tutorial_tip_market_zones_pages", 380},
          {"Header/Score", Align::Bottom, "tutorial_tip_market_zones_score", 360},
          {"MenuButtons", Align::Bottom, "tutorial_tip_market_zones_settings", 300, {-100, 0}},
          {"ToBattle", Align::Bottom, "tutorial_tip_market_play_page_desc", 320, {-40, 0}}}},
        {Help::MARKET,
         "Market",
         "tutorial_tip_market_main_page_name",
         {{"SquadPanel/Worn", Align::Right, "tutorial_tip_market_player_equipmant", 320},
          {"SquadPanel/Shelves/BackpackShelf",
           Align::Top,
           "tutorial_tip_market_player_inv_equipmant",
           340,
           {60, 0}},
          {"GoodsPanel/Heading/Types", Align::Bottom, "tutorial_tip_market_equipmant_pages", 360},
          {"Armoury", Align::Left, "tutorial_tip_market_drag_drop_equipmant", 340},
          {"Stall", Align::Top, "tutorial_tip_market_consumables_market", 340},
          {"SquadPanel/Stats", Align::Top, "tutorial_tip_market_player_stats", 380}},
         true},
        {Help::HOSPITAL,
         "Hospital",
         "tutorial_tip_market_hospital_name",
         {{"HospitalTab", Align::Bottom, "tutorial_tip_market_hospital_desc"}}},
        {Help::STUDIES,
         "Studies",
         "tutorial_tip_market_studies_name",
         {{"StudiesTab", Align::Bottom, "tutorial_tip_market_studies_desc"}}},
        {Help::TRAINING,
         "Training",
         "tutorial_tip_market_stats_train_name",
         {{"TrainingTab", Align::Bottom, "tutorial_tip_market_stats_train_desc"}}},
        {Help::DONATE,
         "Exchange",
         "tutorial_tip_market_zones_donate_name",
         {{"ExchangeTab", Align::Bottom, "tutorial_tip_market_zones_donate_desc"}}},
    };
}

/// A node by name anywhere below, then by a path below that.
Node *Find(const Node &screen, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node *found = screen.FindDescendant(path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->FindChild(path.substr(slash + 1))
                                                    : found;
}

Node &AddHelpScreen(Node &screen, const HelpDesign &design) {
    Node &help = Stretch(AddBox(screen, std::string("Help") + design.name));
    AddScrim(help, "Scrim", 0.7F);
    auto &pages = help.Add<HelpPages>();
    for (const Note &note : design.notes)
        if (Node *target = Find(screen, note.target))
            pages.pages.emplace_back(&tutorial::AddCallout(help, *target, note.from, Key(note.key),
                                                           note.width, note.shift));

    Node &bar = Place(AddPanel(help, "Bar"), design.barOnTop ? Align::Top : Align::Bottom,
                      {0, design.barOnTop ? -8.0F : 22.0F}, {780, 84});
    AsRow(bar, 16, Padding::Sides(26, 14), Align::Center);
    AddLabel(Sized(AddBox(bar, "TitleBox"), {280, 56}), "Title", Key(design.titleKey),
             Heading().Centered().Outlined());
    pages.counter =
        &AddLabel(Sized(AddBox(bar, "CounterBox"), {80, 56}), "Counter", "", Number().Centered());
    Button &next =
        Sized(AddButton(bar, "Next", Key("next"), ButtonLook::Dark, "icons/next"), {200, 52});
    next.OnClick.Add(&pages, &HelpPages::Next);
    Button &done =
        Sized(AddButton(bar, "Done", Key("ok"), ButtonLook::Gold, "icons/tick"), {200, 52});
    done.OnClick.Add(&help, [&help] { help.SetActive(false); });
    pages.next = &next.GetNode();
    pages.done = &done.GetNode();
    help.SetActive(false);
    return help;
}

} // namespace

void AddMarketHelps(Node &screen) {
    Node &chain = screen.AddChild("MarketHelps");
    StartMarketSceneTutorial *previous = nullptr;
    for (const HelpDesign &design : Designs()) {
        auto &link = chain.Add<StartMarketSceneTutorial>();
        link.type = design.type;
        link.tutorial = &AddHelpScreen(screen, design);
        if (previous) {
            link.SetEnabled(false);
            previous->enableNextTutorial = &link;
        }
        previous = &link;
    }
}

} // namespace lochos

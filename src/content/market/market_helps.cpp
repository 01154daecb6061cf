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
};

std::vector<HelpDesign> Designs() {
    return {
        {Help::OVERVIEW,
         "Overview",
         "tutorial_tip_market_overview_name",
         {{"MarketTab", Align::Bottom, "tutorial_tip_market_zones_pages", 360, {130, 0}},
          {"Score", Align::Bottom, "tutorial_tip_market_zones_score", 330, {-60, 0}},
          {"MenuButtons", Align::Left, "tutorial_tip_market_zones_settings", 260, {0, -70}},
          {"ToBattle", Align::Bottom, "tutorial_tip_market_play_page_desc", 300, {-40, 0}}}},
        {Help::MARKET,
         "Market",
         "tutorial_tip_market_main_page_name",
         {{"SquadPanel/Heading", Align::Bottom, "tutorial_tip_market_player_equipmant", 340},
          {"GoodsPanel/Heading", Align::Bottom, "tutorial_tip_market_drag_drop", 420}}},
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
    AddScrim(help, "Scrim", 0.6F);
    for (const Note &note : design.notes)
        if (Node *target = Find(screen, note.target))
            tutorial::AddCallout(help, *target, note.from, Key(note.key), note.width, note.shift);

    Node &bar = Place(AddRow(help, "Bar", 16, Align::Center), Align::Bottom, {0, 40}, {700, 56});
    AddLabel(Sized(AddBox(bar, "TitleBox"), {260, 56}), "Title", Key(design.titleKey),
             Heading().Centered().Outlined());
    Button &done =
        Sized(AddButton(bar, "Done", Key("ok"), ButtonLook::Gold, "icons/tick"), {200, 52});
    done.OnClick.Add(&help, [&help] { help.SetActive(false); });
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

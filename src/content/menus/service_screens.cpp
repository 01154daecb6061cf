/*
 * Builds the achievements, saved games and advert screens from kit widgets and carries the
 * player's answer back to the service that asked. PaintedScreens receives a content struct, binds
 * a copy of it to a build function and passes that to OpenPage, which makes a canvas with a Page
 * on its root. Buttons end a screen through Page::Close, and the Page then queues onGone, where
 * one is set, on the main thread. The bound content lasts only while the screen is being built, so
 * click handlers and the reward clock copy what they need later. RegisterServiceScreens loads the
 * texts that all of this reads.
 */
#include "content/menus/service_screens.h"

#include "content/menus/menu_parts.h"
#include "data/text/localization.h"
#include "data/text/string_formats.h"
#include "engine/core/dispatcher.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"
#include "services/local/service_screens.h"
#include "ui/dialogs/dialog_box.h"
#include "ui/sound/sound_manager.h"

#include <fmt/chrono.h>

#include <cmath>

namespace lochos {
namespace {

using namespace kit;
using Clips = SOSoundContainer::UIAudioClips;

/// Windows lie over the scene's interface but under its dialogs; an advert covers even those.
constexpr int WINDOW_ORDER = 200;
constexpr int ADVERT_ORDER = 1000;

// Empty until RegisterServiceScreens fills it; up to then Say returns each key unchanged.
AppStatic<std::map<std::string, ServiceText>> texts;

// Russian is the one special case; every other language gets the English text.
const std::string &Translated(const ServiceText &text) {
    return Localization::CurrentLanguage() == Localization::RUSSIAN ? text.russian : text.english;
}

/// A key without a text stands for itself.
std::string Say(const std::string &key) {
    const auto found = texts->find(key);
    return found == texts->end() ? key : Translated(found->second);
}

// Looks at the key and the language on every frame, but sets the text only when one of them has
// changed. The key is compared by address and not by its letters, so the callback should return
// lasting strings such as literals: a buffer rewritten in place would go unnoticed. A Label must
// sit on the same node.
class ServiceLabel : public Component {
public:
    explicit ServiceLabel(std::function<const char *()> key) : _key(std::move(key)) {}

    void OnFrame() override {
        const std::pair wanted(_key(), Localization::CurrentLanguage());
        // The exchange stores the new pair and yields the old one, so the next frame compares with
        // what is shown now.
        if (std::exchange(_shown, wanted) != wanted)
            GetNode().Require<Label>().SetText(Say(wanted.first));
    }

private:
    std::function<const char *()> _key;
    std::pair<const char *, LanguageCode> _shown;
};

/// The top of one screen. The service hears exactly once that it has gone, also when it goes with
/// its scene.
class Page : public Component {
public:
    // May stay empty, as it does for achievements, and may be replaced up to the moment the page
    // is destroyed.
    std::function<void()> onGone;

    // Destroying the node runs OnDestroy, which sends the answer, so onGone has to hold its final
    // value before this call.
    void Close() {
        SoundManager::PlayUi(&Clips::windowClosed);
        GetNode().DestroyImmediate();
    }
    void OnDestroy() override {
        // Later, so that the answer never meets a scene that is half torn down.
        if (onGone)
            MainThreadDispatcher::Get().Enqueue(std::move(onGone));
    }
};

/// Builds a screen on a canvas of its own.
void OpenPage(const char *name, SortingLayer layer, int order,
              const std::function<void(Node &screen, Page &page)> &build) {
    // The Page sits on the root and the canvas below it, so closing the page takes the whole
    // screen along. The template is instantiated in the same statement, which is why the lambda
    // may capture by reference.
    Template(name, [&](Node &root) {
        build(AddScreenCanvas(root, "Screen", layer, order).GetNode(), root.Add<Page>());
    }).Instantiate();
    SoundManager::PlayUi(&Clips::windowOpen);
}

/// A framed column under a title, with a button that closes it.
Node &AddWindow(Node &screen, Page &page, Vec2 size, const std::string &title,
                const std::string &aside = {}) {
    AddScrim(screen);
    Node &window = AddPanel(screen, "Window", size);
    AsColumn(window, 12, {28, 28, 22, 26});
    Node &header = AddRow(window, "Header", 18);
    AddLabel(header, "Title", title, Heading().Sized(27));
    AddSpacer(header);
    AddLabel(header, "Aside", aside, Number().Sized(22).Colored(GLEAM));
    AddRoundButton(header, "Close", "icons/close").OnClick.Add(&page, &Page::Close);
    AddMeander(window);
    return window;
}

// `steps` is empty when the service has no entry for the achievement, which is not the same as an
// entry of 0: a hidden achievement is masked only without an entry, and 0 steps already reveal its
// name.
void AddAchievement(Node &grid, const Achievement &achievement, std::optional<int> steps) {
    // An empty optional compares as less than any number, so a missing entry never counts as
    // earned.
    const bool earned = steps >= achievement.Goal();
    const bool secret = achievement.hidden && !steps;
    Node &card = AddPanel(grid, achievement.id, {}, PanelLook::Inset);
    AsRow(card, 14, Padding::Sides(12, 8));

    const Image &medal =
        Sized(AddImage(card, "Medal", earned ? "skin/round_selected" : "skin/round"), {64, 64});
    AddIcon(medal, "Icon", secret ? "icons/lock" : achievement.icon, 34,
            earned ? GLAZE : FADED.WithAlpha(0.7F));

    Node &words = Flexible(Sized(AddColumn(card, "Words", 1, Align::Left), {200, 0}));
    AddLabel(words, "Name", secret ? Say("hidden_name") : Translated(achievement.name),
             Name().Sized(20).Colored(earned ? GLEAM : PAPER));
    AddLabel(words, "Description",
             secret ? Say("hidden_description") : Translated(achievement.description),
             Body().Sized(16).Colored(FADED));
    if (earned) {
        AddIcon(card, "Earned", "icons/tick", 26, GOOD);
    } else if (achievement.steps > 1) {
        // A missing or negative count shows as 0. With 3 of 10 steps the bar is filled to 0.3; the
        // casts prevent a whole-number division, and the branch guarantees a divisor of at least
        // 2.
        const int done = std::max(steps.value_or(0), 0);
        Node &row = AddRow(words, "Progress", 10);
        Image &bar = AddBar(row, "Bar");
        bar.SetFillAmount(static_cast<float>(done) / static_cast<float>(achievement.steps));
        Flexible(BarOf(bar));
        const auto count = [](int n) { return FormatNumber(n, "#,0", StringFormats::nfi); };
        Sized(AddLabel(row, "Steps", count(done) + " / " + count(achievement.steps),
                       Number().Sized(15)),
              {124, 0});
    }
}

void BuildAchievements(const AchievementsPage &content, Node &screen, Page &page) {
    const auto stepsOf = [&content](const Achievement &achievement) {
        const auto found = content.steps.find(achievement.id);
        return found == content.steps.end() ? std::nullopt : std::optional(found->second);
    };
    // Uses the same comparison as the cards, so that the total in the header agrees with the ticks
    // in the grid.
    const auto earned = std::ranges::count_if(
        content.achievements, [&](const Achievement &one) { return stepsOf(one) >= one.Goal(); });

    Node &window = AddWindow(screen, page, {1100, 660}, Say("achievements"),
                             fmt::format("{} / {}", earned, content.achievements.size()));
    const ScrollArea &list = Flexible(AddScrollArea(window, "List"), 1, 1);
    // Two cells of 510 take 1020 of the 1044 that a window of 1100 has left between its side
    // paddings of 28.
    Node &grid = AddGrid(*list.content, "Grid", 2, {510, 88});
    for (const Achievement &achievement : content.achievements)
        AddAchievement(grid, achievement, stepsOf(achievement));
}

// The row disappears only once the service reports the game as gone. That answer comes through a
// callback and may arrive after the window has closed, so the row is held as a Ref and tested
// before use.
void AskToDelete(const SavedGamesPage &content, const SavedGame &game, Ref<Node> row) {
    const auto remove = [remove = content.remove, game, row] {
        DialogBox::Instance()->Hide();
        remove(game, [row](bool gone) {
            if (gone && row)
                row->Destroy();
        });
    };
    DialogBox::Instance()
        ->SetTitle(Say(game.description))
        .SetText(Say("delete_question"), false)
        .AddButton(Say("delete"), remove)
        .AddCancelButton(Say("keep"))
        .Show(nullptr);
}

void AddSavedGame(Node &list, Page &page, const SavedGamesPage &content, const SavedGame &game) {
    Node &row = AddRow(list, game.filename, 8);
    Button &button = Flexible(Sized(AddButton(row, "Select", Say(game.description)), {300, 72}));
    AsRow(button, 14, Padding::Sides(20));
    // The caption came with the button, so the spacer pushes the details, which are added after
    // it, to the far end.
    AddSpacer(button);

    // Part minutes are cut off; 135 minutes become 2 hours and 15 minutes in the text below.
    const auto minutes = duration_cast<std::chrono::minutes>(game.totalTimePlayed).count();
    const std::tm saved = fmt::localtime(std::chrono::system_clock::to_time_t(game.lastModified));
    // The two translated texts are joined into one format string and share one argument list:
    // hours, minutes, then the local time of the save. Whoever edits them must keep the
    // placeholders in step with that order.
    AddLabel(button, "Details",
             fmt::format(fmt::runtime(Say("played") + '\n' + Say("saved")), minutes / 60,
                         minutes % 60, saved),
             Number().Sized(16).Colored(FADED));

    // Replaces the answer set by BuildSavedGames. This must happen before Close, which sends off
    // whatever onGone holds.
    button.OnClick.Add(&page, [&page, leave = content.leave, game] {
        page.onGone = [leave, game] { leave(SelectionStatus::SavedGameSelected, game); };
        page.Close();
    });
    if (content.request.offerDelete)
        Sized(AddButton(row, "Delete", Say("delete")), {130, 72})
            .OnClick.Add(&page, [content, game, &row] { AskToDelete(content, game, &row); });
}

void BuildSavedGames(const SavedGamesPage &content, Node &screen, Page &page) {
    // The answer for the close button, and for a scene that ends beneath the window. Picking a
    // game overwrites it, so the service hears one or the other but never both.
    page.onGone = [leave = content.leave] { leave(SelectionStatus::UserClosed, {}); };
    // No height is given here, as the number of rows decides it.
    Node &window = AddWindow(screen, page, {720, 0}, Say(content.request.title));
    FitContent(window, false, true);
    if (content.games.empty())
        Sized(AddLabel(window, "Empty", Say("no_saved_games"), Note().Sized(19).Centered()),
              {0, 72});
    for (const SavedGame &game : content.games)
        AddSavedGame(window, page, content, game);
}

/// Counts down in real time, as the game is paused beneath it, and then pays.
class RewardClock : public Component {
public:
    explicit RewardClock(const AdvertPage &advert)
        : _seconds(advert.secondsToReward), _reward(advert.reward) {}

    void OnStart() override { StartRoutine(Count()); }

private:
    // It counts to a fixed moment, so that the frames by which each wait overshoots do not add up
    // over a long count.
    Routine Count() {
        auto &label = GetNode().Require<Label>();
        const double due = Time::RealNow() + _seconds;
        // A time of zero or less skips the loop, and the reward is paid at once.
        for (double left = _seconds; left > 0; left = due - Time::RealNow()) {
            const double shown = std::ceil(left);
            label.SetText(fmt::format(fmt::runtime(Say("reward_in")), shown));
            // Sleeps just until the shown number is due to change: with 4.98 left it shows 5 and
            // waits 0.98, with 2.5 left it shows 3 and waits 0.5.
            const auto toNextSecond = static_cast<float>(left - (shown - 1));
            co_await WaitRealSeconds(toNextSecond);
        }
        label.SetText(Say("reward_earned"));
        label.SetColor(GOOD);
        _reward();
    }

    float _seconds;
    std::function<void()> _reward;
};

void BuildAdvert(const AdvertPage &content, Node &screen, Page &page) {
    page.onGone = content.close;
    AddBackdrop(screen, "backdrops/advert");

    Node &header = Dock(AddPanel(screen, "Header", {}, PanelLook::Header), Align::Top, 64);
    AsRow(header, 20, {28, 12, 0, 4});
    AddLabel(header, "Title", Say("advert"), Heading());
    AddSpacer(header);
    // The clock goes on the label's own node, as Count requires a Label there. An advert without a
    // reward gets neither.
    if (content.reward)
        AddLabel(header, "Reward", {}, Name()).GetNode().Add<RewardClock>(content);
    // Not tied to the clock, so the advert can be closed before the countdown ends.
    AddRoundButton(header, "Close", "icons/close").OnClick.Add(&page, &Page::Close);

    // Low, so that on a wide screen it leaves the ship's oars in view.
    Node &plate = Place(AddPanel(screen, "TipPlate", {960, 100}), Align::Bottom, {0, 14});
    // The negative side margin makes the tip wider than its plate: 960 plus 70 on either side
    // gives 1100.
    Stretch(AddRandomTip(plate), Padding::Sides(-70, 10));
}

// Each Show binds its content as the first argument of a build function; OpenPage supplies the
// other two, the screen and its page.
class PaintedScreens : public ServiceScreens {
public:
    void Show(AchievementsPage page) override {
        OpenPage("AchievementsScreen", SortingLayer::UI, WINDOW_ORDER,
                 std::bind_front(BuildAchievements, page));
    }
    void Show(SavedGamesPage page) override {
        OpenPage("SavedGamesScreen", SortingLayer::UI, WINDOW_ORDER,
                 std::bind_front(BuildSavedGames, page));
    }
    void Show(AdvertPage page) override {
        OpenPage("Advert", SortingLayer::Dialog, ADVERT_ORDER, std::bind_front(BuildAdvert, page));
    }
};

} // namespace

void RegisterServiceScreens() {
    *texts = LoadServiceTexts(Resources::Get().DataDir() / "services/texts.json");
    // Takes the place of whichever implementation was current before.
    ServiceScreens::Current() = std::make_unique<PaintedScreens>();
}

// The label is created empty and gets its first text from ServiceLabel's OnFrame, so measuring it
// before then finds nothing.
Label &AddServiceLabel(Widget parent, std::function<const char *()> key, const TextLook &look) {
    Label &label = AddLabel(parent, "Caption", {}, look);
    label.GetNode().Add<ServiceLabel>(std::move(key));
    return label;
}

} // namespace lochos

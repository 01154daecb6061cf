/*
 * Plays the game with random input from a seed and records what goes wrong. Each round of Play
 * does one action in Act, lets some frames pass in Run and looks for trouble in Check, until the
 * time or the number of different faults is used up. Time is the sum of simulated frames, not of
 * the clock. Note keeps the latest actions, and Fault copies them into its report. The choices
 * here draw from one Random, so adding, removing or reordering a draw changes what a given seed
 * plays.
 */
#include "play/random/random_play.h"

#include "content/game.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/enum_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_info.h"
#include "support/whole_game.h"

#include <fmt/core.h>

#include <deque>
#include <memory>

namespace lochos::test {
namespace {

/// So long a screen may stay without anything to press, for a fade or a load.
constexpr double PATIENCE = 30;
constexpr std::size_t ACTIONS_TOLD = 25;

/// What a player can press: buttons and the like, pieces in cells, and the battlefield. A hover or
/// a scroll alone leads nowhere.
bool LeadsOn(const PointerTarget &target) {
    // For a Control its usability decides alone: a disabled button must not count through the
    // handlers tested below.
    if (const auto *control = dynamic_cast<const Control *>(&target))
        return control->IsUsable();
    return dynamic_cast<const ClickHandler *>(&target) ||
           dynamic_cast<const PressHandler *>(&target) ||
           dynamic_cast<const DragHandler *>(&target);
}

/// The scenes that are still placeholders, with nothing in them to play.
std::vector<std::string> Placeholders() {
    std::vector<std::string> names;
    const std::vector<SceneDefinition> scenes = GameScenes();
    // The position in the list is taken as the SceneIndex value, so the two must keep the same
    // order.
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == "Empty")
            names.emplace_back(NameOf(static_cast<SceneIndex>(i)));
    return names;
}

class RandomPlayer {
public:
    explicit RandomPlayer(RandomPlayOptions options)
        : _options(std::move(options)), _random(_options.seed),
          // Odd seeds play signed out.
          _game(std::make_unique<WholeGame>(
              ServicesOptions{.profileDir = {}, .offline = _options.seed % 2 == 1},
              _options.display, _options.seed)) {
        // Joined to the caller's list, so that InLeftScene has a single list to search.
        std::ranges::move(Placeholders(), std::back_inserter(_options.left));
    }

    RandomPlayRecord Play() {
        // The limits are tested only between rounds, so a long wait can carry a run past its
        // seconds.
        while (_record.seconds < _options.seconds &&
               std::ssize(_record.faults) < _options.mostFaults) {
            Act();
            // The upper end of a whole-number Range is left out: 1 to 29 frames.
            Run(_random.Range(1, 30));
            Check();
        }
        // Moves the record out, so a player is good for one Play.
        return std::move(_record);
    }

private:
    std::string SceneName() const {
        return GameManager::Instance() ? std::string(NameOf(GameManager::ActiveScene())) : "NONE";
    }

    void Note(std::string action) {
        // Stamped with the time and scene of the moment, so it has to be called before the action
        // that may change them.
        _recent.push_back(fmt::format("{:.2f}s {}: {}", _record.seconds, SceneName(), action));
        if (_recent.size() > ACTIONS_TOLD)
            _recent.pop_front();
        ++_record.actions;
    }

    void Fault(const std::string &what) {
        // The text is the key. The first time the old count is 0 and a report is written; later
        // times only raise the count. A text holding a changing number would make a new fault each
        // time and use up mostFaults.
        if (_record.faultCounts[what]++ > 0)
            return;
        std::string text = fmt::format("{} (seed {}, at {:.2f}s); the last actions:", what,
                                       _options.seed, _record.seconds);
        for (const std::string &action : _recent)
            text += "\n    " + action;
        _record.faults.push_back(std::move(text));
    }

    /// Runs frames; stops early when the game quits or enters a scene that is to be left.
    void Run(int frames) {
        for (int i = 0; i < frames && !App::Get().IsQuitting(); ++i) {
            _game->Frames();
            _record.seconds += TestApp::FRAME;
            const std::string scene = SceneName();
            // The frame is booked to the scene it ended in.
            _record.secondsIn[scene] += TestApp::FRAME;
            // _scene is emptied on a restart, so the first scene after it counts as entered again,
            // even if it is the same one.
            if (scene != _scene)
                ++_record.entries[scene];
            _scene = scene;
            if (InLeftScene())
                return;
        }
    }

    bool InLeftScene() const {
        // Looks at the scene as of the last frame that Run played, not at the live one.
        return std::ranges::find(_options.left, _scene) != _options.left.end();
    }

    /// Nodes under the pointer that lead on, with a point at which a press reaches each.
    std::vector<std::pair<Node *, Vec2>> Reachable(std::size_t most) {
        // Collected without repeats, since one node can carry several targets.
        std::vector<Node *> nodes;
        for (PointerTarget *target : Scene::Get().FindComponents<PointerTarget>()) {
            // The cast to a reference throws if a target is not a Component.
            const auto &component = dynamic_cast<const Component &>(*target);
            // Things in the world are reached by the presses at any point.
            if (component.IsActiveAndEnabled() && component.GetNode().Get<UiRect>() &&
                LeadsOn(*target) && std::ranges::find(nodes, &component.GetNode()) == nodes.end() &&
                std::ranges::find(_options.avoided, component.GetNode().Name()) ==
                    _options.avoided.end())
                nodes.push_back(&component.GetNode());
        }
        // Shuffled, so that a crowded screen does not always offer its first controls.
        for (std::size_t i = nodes.size(); i > 1; --i)
            std::swap(nodes[i - 1], nodes[static_cast<std::size_t>(_random.Range(0, int(i)))]);
        std::vector<std::pair<Node *, Vec2>> reachable;
        for (Node *node : nodes) {
            // The reach test comes after the shuffle and stops at the wanted number, so asking for
            // one node tests no more than it must.
            if (reachable.size() >= most)
                break;
            if (UiDriver::CanReach(*node))
                reachable.emplace_back(node, UiDriver::PointOf(*node));
        }
        return reachable;
    }

    /// Mostly one of those pressed least so far, so that the run spreads over the whole game
    /// rather than going round the controls that are always there.
    std::size_t LeastPressed(const std::vector<std::pair<Node *, Vec2>> &reachable) {
        // Needs at least one entry: with none, the index at the end would wrap round. A weight is
        // 1 / (1 + presses), so controls pressed 0, 1 and 3 times weigh 1, 0.5 and 0.25. Of the
        // sum 1.75, a pick of 1.2 drops to 0.2 and then to -0.3, which chooses the second.
        std::vector<float> weights;
        float sum = 0;
        for (const auto &[node, point] : reachable) {
            const auto found = _record.pressed.find(node->Name());
            sum += weights.emplace_back(
                1.0F /
                static_cast<float>(1 + (found == _record.pressed.end() ? 0 : found->second)));
        }
        float pick = _random.Range(0.0F, sum);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            pick -= weights[i];
            if (pick <= 0)
                return i;
        }
        // Rounding can leave a little of the pick over after the last weight.
        return weights.size() - 1;
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Size();
        // One less than the size keeps the point on the screen.
        return {_random.Range(0.0F, size.x - 1), _random.Range(0.0F, size.y - 1)};
    }

    /// A control's point half the time, when there is one, else any point.
    std::pair<std::string, Vec2> SomePlace() {
        if (_random.Range(0, 2) == 0)
            if (const auto reachable = Reachable(1); !reachable.empty())
                return {reachable.front().first->Name(), reachable.front().second};
        // The empty name marks a bare point, which Describe shows as a dash.
        return {"", AnyPoint()};
    }

    std::string Describe(const std::string &name, Vec2 point) const {
        return fmt::format("{} ({:.0f}, {:.0f})", name.empty() ? "-" : name, point.x, point.y);
    }

    void Act() {
        UiDriver &ui = _game->ui;
        // The bounds below add up: under 40 is 40 in 100, 40 to 49 is 10 in 100, 50 to 61 is 12 in
        // 100. Widening one branch narrows the next.
        const int roll = _random.Range(0, 100);
        if (roll < 40) {
            const auto reachable = Reachable(SIZE_MAX);
            // One frame passes and nothing is noted, so this does not count as an action.
            if (reachable.empty())
                return Run(1);
            const auto &[node, point] = reachable[LeastPressed(reachable)];
            // The node is read before the click, which may lead to a scene where it no longer
            // exists. The note gives the full path, but presses are counted by name, as
            // LeastPressed looks them up.
            Note("press " + Describe(node->Path(), point));
            ++_record.pressed[node->Name()];
            ui.ClickAt(point);
        } else if (roll < 50) {
            const Vec2 point = AnyPoint();
            Note("press " + Describe("", point));
            ui.ClickAt(point);
        } else if (roll < 62) {
            const auto [fromName, from] = SomePlace();
            const auto [toName, to] = SomePlace();
            Note("drag " + Describe(fromName, from) + " to " + Describe(toName, to));
            ui.Press(from);
            ui.MoveTo(to);
            Run(_random.Range(0, 20));
            // Sent even if Run stopped early, so that the pointer is not left down for the next
            // action.
            ui.Release();
        } else if (roll < 65) {
            const auto [name, point] = SomePlace();
            const int frames = _random.Range(20, 120);
            Note(fmt::format("hold {} for {} frames", Describe(name, point), frames));
            ui.Press(point);
            Run(frames);
            ui.Release();
        } else if (roll < 67) {
            // A second finger lands while the first is down.
            const auto [name, point] = SomePlace();
            const auto [otherName, other] = SomePlace();
            Note("press " + Describe(name, point) + " with another finger on " +
                 Describe(otherName, other));
            // Each finger has its own driver, so the second can press and let go while the first
            // stays down.
            UiDriver second(*_game, UiDriver::Device::Finger);
            UiDriver third(*_game, UiDriver::Device::SecondFinger);
            second.Press(point);
            third.ClickAt(other);
            second.MoveTo(AnyPoint());
            second.Release();
        } else if (roll < 74) {
            Note("back");
            Input::Post(KeyInput{Key::Back});
        } else if (roll < 76) {
            const Vec2 point = AnyPoint();
            const float notches = _random.Range(-5.0F, 5.0F);
            Note(fmt::format("wheel {:.1f} at {}", notches, Describe("", point)));
            // The pointer goes there first, so that the wheel turns over the chosen point.
            Input::Post(PointerInput{PointerInput::Action::Move, Input::MOUSE_ID, point});
            Input::Post(WheelInput{notches});
        } else if (roll < 79) {
            Resize();
        } else if (roll < 80) {
            // The long number does not fit 32 bits; the others try a sign, letters in two
            // alphabets and a blank.
            static constexpr std::array TEXTS{"7", "-1", "99999999999", "a", "Ж", " "};
            const char *text = _random.Pick(TEXTS);
            Note(fmt::format("type '{}'", text));
            Input::Post(KeyInput{_random.Range(0, 2) == 0 ? Key::Backspace : Key::Enter});
            Input::Post(TextInput{text});
        } else if (roll < 81 && _random.Range(0, 4) == 0) {
            // Reached on a roll of 80 and then one time in four. Otherwise that roll falls through
            // to the short cut and, if none can be taken, to the stall.
            Restart(_random.Range(0, 2) == 0);
        } else if (roll < 83 && TakeShortCut()) {
        } else if (roll < 84) {
            // The machine stalls, as when another program takes it.
            const float seconds = _random.Range(0.1F, 3.0F);
            Note(fmt::format("a frame of {:.2f}s", seconds));
            // One step of the whole length instead of many frames. It bypasses Run, so the time is
            // booked by hand below.
            App::Get().Step(seconds);
            _record.seconds += seconds;
            _record.secondsIn[SceneName()] += seconds;
        } else if (roll < 85) {
            const int frames = _random.Range(1, 300);
            Note(fmt::format("minimise for {} frames", frames));
            Window::Get().SetMinimized(true);
            Run(frames);
            // Restored even when Run stopped early because the game quit or entered a scene to be
            // left.
            Window::Get().SetMinimized(false);
        } else {
            // A fight is worth watching for longer than a menu.
            const bool fighting = GameManager::Instance() && IsBattle(GameManager::ActiveScene());
            const int frames = _random.Range(10, fighting ? 600 : 100);
            Note(fmt::format("wait {} frames", frames));
            Run(frames);
        }
    }

    /// Goes where a player gets only by playing well: into a lesson before the one ahead of it is
    /// done, or from the market into a later level of the campaign.
    bool TakeShortCut() {
        // False means that nothing was done or noted, and Act goes on to its next branch.
        if (!GameManager::Instance())
            return false;
        GameManager &game = *GameManager::Instance();
        if (GameManager::ActiveScene() == SceneIndex::MAIN_MENU) {
            // Adds 0, 1 or 2 to the first lesson, so the three lessons must stay next to each
            // other in SceneIndex.
            const auto lesson = static_cast<SceneIndex>(
                static_cast<int>(SceneIndex::LEVEL_TUTORIAL_1) + _random.Range(0, 3));
            Note(fmt::format("short cut to {}", NameOf(lesson)));
            game.LoadTutorialLevel(lesson);
            return true;
        }
        // The button must be within reach before the level is changed, as the click below depends
        // on it.
        if (GameManager::ActiveScene() == SceneIndex::MARKET && UiDriver::CanReach("ToBattle")) {
            LevelInfo &level = game.CurrentLevel();
            level.Reset();
            // With maxWholeLevel at 5 this is 0 to 4 steps on from the reset, noted as levels 1 to
            // 5.
            const int before = _random.Range(0, level.maxWholeLevel);
            for (int i = 0; i < before; ++i)
                level.NextLevel();
            Note(fmt::format("short cut to level {}", before + 1));
            _game->ui.Click("ToBattle");
            return true;
        }
        return false;
    }

    void Resize() {
        static constexpr std::array<Vec2i, 6> COMMON{
            {{1024, 768}, {1280, 720}, {2560, 1080}, {1920, 1080}, {640, 360}, {720, 1280}}};
        Vec2i size = _random.Pick(COMMON);
        // One time in three any size from 640x360 to 3840x2160 replaces the common one, odd
        // proportions included.
        if (_random.Range(0, 3) == 0)
            size = {_random.Range(640, 3841), _random.Range(360, 2161)};
        Note(fmt::format("resize to {}x{}", size.x, size.y));
        Window::Get().Resize(size.x, size.y);
    }

    /// Closes the window and waits for the game to save and quit, or cuts it off where it stands.
    void Restart(bool close) {
        Note(close ? "close the window" : "cut the game off");
        if (close) {
            Window::Get().RequestClose();
            // Run plays the frames one by one, so the time spent closing counts too. After 1500
            // frames without quitting it is a fault, and the game is started again all the same.
            for (int frame = 0; frame < 1500 && !App::Get().IsQuitting(); ++frame)
                Run(1);
            if (!App::Get().IsQuitting())
                Fault("The game did not quit when its window was closed");
        }
        _game->Restart();
        ++_record.restarts;
        _scene.clear();
    }

    void Check() {
        if (InLeftScene()) {
            // Thrown away, so that the errors of a scene to be left are not reported by a later
            // check.
            std::ignore = _game->TakeErrors();
            Note("leave for the main menu");
            GameManager::Instance()->LoadMainMenu();
            // If the scene is still there after 100 frames, the next check asks again.
            for (int frame = 0; frame < 100 && InLeftScene(); ++frame)
                Run(1);
            return;
        }
        // Taken before the test for quitting, so that errors on the way out are reported before
        // the restart.
        for (const std::string &error : _game->TakeErrors())
            Fault("Error line: " + error);
        // An ordinary outcome of random presses, so it is noted and not counted as a fault.
        if (App::Get().IsQuitting()) {
            Note("the game quit");
            _game->Restart();
            ++_record.restarts;
            _scene.clear();
            return;
        }
        // Avoided controls are not among these, so a screen that offers nothing else counts as
        // stuck. The shuffle inside draws from the same Random as the actions.
        if (!Reachable(1).empty()) {
            _stuckSince = -1;
            return;
        }
        // The first empty check only starts the clock. Empty at 100s and still empty at a check at
        // 130.5s is a fault; anything to press in between clears it.
        if (_stuckSince < 0)
            _stuckSince = _record.seconds;
        else if (_record.seconds - _stuckSince > PATIENCE) {
            // Tells the fixed limit and not the time measured, so the text stays the same for a
            // scene and repeats count as one fault.
            Fault(fmt::format("Nothing to press in {} for {:.0f}s", SceneName(), PATIENCE));
            _stuckSince = -1;
            // With nothing to press, a fresh start is the way on for the rest of the run.
            Restart(false);
        }
    }

    // Must stay ahead of _random and _game: members are initialised in the order declared here,
    // and both read the seed from it.
    RandomPlayOptions _options;
    Random _random;
    std::unique_ptr<WholeGame> _game;
    RandomPlayRecord _record;
    std::deque<std::string> _recent;
    std::string _scene;
    // Time of the first check that found nothing to press; negative while there is something.
    double _stuckSince = -1;
};

} // namespace

RandomPlayRecord PlayAtRandom(const RandomPlayOptions &options) {
    // The player lives for this call alone, so each run has its own game and record.
    return RandomPlayer(options).Play();
}

} // namespace lochos::test

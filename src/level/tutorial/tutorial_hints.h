#pragma once

#include "data/progress/currency.h"
#include "engine/scene/component.h"
#include "level/flow/scene_index.h"

#include <functional>
#include <vector>

// The small helpers around the training: the market's one-time helps, hint pointers, the buttons of
// the training levels, a reward, and two that act once as the scene starts.

namespace lochos {

class Button;
class Label;
class RelativeAnimation;
class ToAnotherSceneButton;

/// One of the market's helps, each shown once, at most one a visit, in the order of a chain: a
/// help already seen passes the turn to the next.
class StartMarketSceneTutorial final : public Component {
public:
    enum class Type { OVERVIEW, MARKET, HOSPITAL, STUDIES, TRAINING, DONATE };

    Type type = Type::OVERVIEW;
    /// The help to show, kept switched off until then.
    Ref<Node> tutorial;
    /// The next of the chain, kept disabled until then.
    Ref<StartMarketSceneTutorial> enableNextTutorial;

    void OnStart() override;
};

/// Shows the pages of a help one at a time: `next` steps on until the last, where `done` closes
/// the help.
class HelpPages final : public Component {
public:
    std::vector<Ref<Node>> pages;
    Ref<Node> next;
    Ref<Node> done;
    /// Reads "2 / 4".
    Ref<Label> counter;

    void Next();
    void OnEnable() override;

private:
    void ShowPage(int index);

    int _page = 0;
};

/// Sets a hint animation over an action button of the tips panel, and lets a click on that button
/// run `TipsPanelOnClickOk` too.
class SetAnimationTargetPositonAsTooltipActionButtoAtIndex final : public Component {
public:
    Ref<RelativeAnimation> animation;
    int index = 0;
    bool inited = false;
    std::vector<std::function<void()>> TipsPanelOnClickOk;
    Ref<Button> button;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SetUp();
    void Clicked();
};

/// Puts its node over the first shield of an inventory view.
class SetPositionAsShieldItem final : public Component {
public:
    Ref<Node> rootTransform;

    void Invoke();
    void OnStart() override { Invoke(); }
};

/// Lets its button open a training level only once the player has reached it.
class EnableTutorialButton final : public Component {
public:
    Ref<Button> btn;
    Ref<ToAnotherSceneButton> b;

    void OnAwake() override;
    void OnEnable() override;
};

/// Pays a reward when its scene starts.
class AddPlayerScoreForTutorial final : public Component {
public:
    float scoreValue = 0;
    Currency currency = Currency::SILVER;

    void OnStart() override;
};

/// Switches its node off as it wakes, or at its first frame, and goes.
class DeactivateOnAwake final : public Component {
public:
    /// Waits for the first frame.
    bool onStart = false;

    void OnAwake() override;
    void OnStart() override;
};

/// Switches a node on once the game first runs, after the scene has been set up, and goes.
class ActivateWhenGameRuns final : public Component {
public:
    Ref<Node> toActivate;

    void OnFrame() override;
};

/// Puts its element back on its anchors as it wakes, and goes.
class ResetPositionOnAwake final : public Component {
public:
    void OnAwake() override;
};

} // namespace lochos

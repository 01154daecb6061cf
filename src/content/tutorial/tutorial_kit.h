#pragma once

#include "battle/items/tip.h"
#include "content/common/tip_widgets.h"
#include "content/kit/kit.h"
#include "content/level/level_scene.h"
#include "engine/ui/geometry.h"
#include "level/flow/scene_index.h"
#include "level/tutorial/trigger_actions.h"
#include "level/tutorial/trigger_constraints.h"
#include "level/tutorial/tutorial_panel.h"

#include <string>
#include <string_view>
#include <vector>

// The builder of the training levels' scripts. A level is a LevelScene with a tutorial panel: its
// script is a list of steps, each started by a trigger or by closing the card of another, and each
// able to show a card, switch controls and nodes, and end the level. See docs/training.md.

namespace lochos::tutorial {

class Step;

/// A training level being built, and the places where its script goes.
struct TrainingLevel {
    LevelScene level;
    /// The scene being built: one of the three training levels, or the testing level.
    SceneIndex scene;
    TutorialPanel &panel;
    /// Holds the trigger areas, the markers on the ground and the traps.
    Node &world;
    /// A layer of the screen over the controls and under the card, for the pointers.
    Node &hints;
    /// Switched on as the script starts: see Step::AtStart.
    GOTriggerEvent &start;

    /// A new step at the end of the script.
    Step AddStep();
};

/// The level scene with its card, review, current order, pointer layer and a death screen that
/// offers the level again. Place the blocks and the squad afterwards.
TrainingLevel BuildTrainingLevel(Node &root, SceneIndex scene);

/// The card, the review button and the current order over the whole of `parent`, a screen.
TutorialPanel &AddTutorialPanel(Node &parent);

/// One step of the script, by its index. Each setter returns the step.
class Step {
public:
    /// `start` is what AtStart waits for.
    Step(TutorialPanel &panel, GOTriggerEvent *start, int index)
        : _panel(&panel), _start(start), _index(index) {}
    /// A new step at the end of a panel's script.
    static Step Append(TutorialPanel &panel, GOTriggerEvent *start = nullptr);

    int Index() const { return _index; }
    /// The record itself: good until the next step is added.
    TriggerTip &Get() const;

    /// Shows a card and pauses the game until OK.
    Step &Show(SOTip card);
    Step &Show(std::string textKey, const std::vector<std::string_view> &pictures = {});
    /// Runs on an event of a trigger. A used event halts the squad and, by default, removes the
    /// trigger, so give each step a trigger of its own.
    Step &On(GOTriggerEvent &trigger, TriggerType type = TriggerType::ENTER);
    /// Runs as the level starts, once the field is ready.
    Step &AtStart();
    /// Runs when the card of `earlier` is closed. A step has one follower.
    Step &After(const Step &earlier);
    /// Runs only once `earlier` has; till then its trigger waits.
    Step &Requires(const Step &earlier);
    /// Its text stays on the screen as the current order once the card is closed.
    Step &Order();
    /// Its card joins the review.
    Step &Review();
    /// Ends the level: to the next training level, or from the last to the main menu.
    Step &EndsLevel();

    // What the step switches, in this order when it runs. A control is a node of the screen (one
    // of level.controls, say); it gets a CanvasGroup.

    /// Invisible and let through, or visible and touchable.
    Step &HideControl(Node &control);
    Step &ShowControl(Node &control);
    /// Usable, or greyed.
    Step &EnableControl(Node &control);
    Step &DisableControl(Node &control);
    Step &Activate(Node &node);
    Step &Deactivate(Node &node);

private:
    TutorialPanel *_panel;
    GOTriggerEvent *_start;
    int _index;
};

// Triggers. Areas lie on the ground and hear only the player's squad.

/// An area of `size` around `center`, turned by `heading`.
GOTriggerEvent &AddArea(TrainingLevel &level, std::string name, Vec2 center, Vec2 size,
                        float heading = 0);
GOTriggerEvent &AddRoundArea(TrainingLevel &level, std::string name, Vec2 center, float radius);
/// Touches on a control: PDOWN, PUP, PCLICK, PDROP. The control keeps working, and only the
/// trigger goes when used.
GOTriggerEvent &AddTouchTrigger(Node &control);
/// Hears a node being switched on (ENABLE), off (DISABLE) or destroyed (DESTROY). Only the
/// trigger goes when used.
GOTriggerEvent &AddNodeTrigger(Node &node);
/// A condition of the trigger. Conditions with fields are filled in through the result.
template <class Condition> Condition &AddCondition(GOTriggerEvent &trigger) {
    return trigger.GetNode().Add<Condition>();
}

// Pointers. Each is made switched off: let a step Activate it and a later one Deactivate it.

/// A bobbing arrow at a control of the screen, from the side `from` of it; with a `part`, at the
/// first shown node of that name inside the control.
Node &AddPointer(TrainingLevel &level, Node &control, Align from = Align::Bottom,
                 std::string_view part = {});
/// A bobbing arrow at a control with a note of parchment beyond it, which stays upright. It is made
/// switched on, over the whole of `parent`. `shift` moves the note along the arrow's tail.
Node &AddCallout(Node &parent, Node &control, Align from, kit::Words words, float width = 300,
                 Vec2 shift = {});
/// A bobbing arrow and a ring on the ground.
Node &AddWorldPointer(TrainingLevel &level, Vec2 spot, float ringRadius = 6);
/// A bobbing arrow near the edge of the screen, toward the squad of that name while none of its men
/// is in view.
Node &AddWayPointer(TrainingLevel &level, std::string squadName);

// Things on the field

/// An arrow trap over an area: a volley falls on the player's squad while it stands there.
SpawnOnTriggerStay &AddArrowTrap(TrainingLevel &level, std::string name, Vec2 center, Vec2 size);
/// Switched off; once a step activates it, the game goes to the main menu.
Node &AddWayToMainMenu(TrainingLevel &level);

} // namespace lochos::tutorial

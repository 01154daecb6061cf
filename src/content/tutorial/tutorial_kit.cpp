/*
 * Makes the parts that training scripts are written with: the panel with its card, order and
 * review button, the level around it, the steps, and the triggers and pointers they refer to.
 * BuildTrainingLevel comes first, and the TrainingLevel it returns tells the other functions where
 * to hang their nodes, screen pointers under `hints` and triggers under `world`. A Step is a light
 * handle, a panel and an index into its triggerTips, and the chained setters write into that
 * entry. Links between steps are stored as indices too, so entries must not be removed or
 * reordered once steps refer to them.
 */
#include "content/tutorial/tutorial_kit.h"

#include "battle/skills/arrows_valley.h"
#include "content/common/tip_widgets.h"
#include "content/kit/kit.h"
#include "content/skills/skills_content.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "engine/ui/animation_player.h"
#include "level/flow/to_another_scene_button.h"
#include "level/tutorial/hint_pointer.h"
#include "level/tutorial/tutorial_hints.h"
#include "ui/dialogs/game_tips_panel.h"

#include <cmath>
#include <stdexcept>

namespace lochos::tutorial {

using namespace kit;

namespace {

constexpr Vec2 CARD_SIZE{860, 440};

/// Moves a pointer to and fro along its own axis, a little more than once a second.
void Bob(Node &node, float reach) {
    auto &player = node.Add<AnimationPlayer>();
    player.AddClip({"Bob", 0.8F,
                    [reach](Node &moved, float progress) {
                        // Half a sine wave per run: 0 at the start, 1 in the middle, 0 at the end,
                        // so the repeat joins without a jump. With a reach of 14 the node is 14
                        // units back at half time and about 9.9 at a quarter.
                        const float swing = std::sin(progress * 180 * DEG_TO_RAD);
                        // Overwrites the node's whole local position, so the node must not carry
                        // an offset of its own. The axis is the parent's, which is why turning the
                        // parent turns the movement as well.
                        moved.SetLocalPosition({0, -reach * swing});
                    },
                    true});
    player.Play("Bob");
}

void AddCard(Node &layer, TutorialPanel &panel) {
    // BuildTrainingLevel looks this node up by its name to move it out of the layer, so the name
    // must be changed in both places or in neither.
    Node &shade = Stretch(AddBox(layer, "TutorialPanel"));
    panel.panelCanvasGroup = &shade.Add<CanvasGroup>();
    AddScrim(shade, "Scrim", 0.35F);

    Node &card = Place(AddPanel(shade, "Card"), Align::Center, {0, 0}, CARD_SIZE);
    Node &heading =
        Dock(AddRow(card, "Heading", 14, Align::Center), Align::Top, 54, Padding::Sides(28, 0));
    AddLabel(heading, "Title", Key("training"), Heading());
    Flexible(AddMeander(heading));
    // The margins keep the text clear of the docked rows, the heading of 54 above and the buttons
    // of 52 with 24 beneath them. Of the card's 860 by 440 they leave 796 by 290.
    Node &body = Stretch(AddBox(card, "Body"), {32, 32, 66, 84});
    panel.tipsPanel = &AddGameTipsPanel(body, Body().Sized(23).Colored(PAPER));
    // The steps decide which card comes and when, so the tips panel must not open one by itself.
    panel.tipsPanel->setTipOnStart = false;
    panel.tipsPanel->sidePadding = 24;

    Node &buttons =
        Dock(AddRow(card, "Buttons", 12, Align::Center), Align::Bottom, 52, {28, 28, 0, 24});
    panel.buttonPrev = &Sized(
        AddButton(buttons, "Prev", Key("previous"), ButtonLook::Dark, "icons/back"), {190, 48});
    // The counter is a row of its own so that the panel can treat it as one thing through
    // textNumbersPanel. Its width is the exact sum: 38 + 12 + 38 for the labels and two gaps of 4
    // make 96.
    Node &numbers = AddRow(buttons, "Numbers", 4, Align::Center);
    Sized(numbers, {96, 48});
    const TextLook number = Number().Centered();
    panel.currentNumber = &Sized(AddLabel(numbers, "Current", "1", number), {38, 40});
    AddLabel(Sized(AddBox(numbers, "SlashBox"), {12, 40}), "Slash", "/", number);
    panel.allNumber = &Sized(AddLabel(numbers, "All", "1", number), {38, 40});
    panel.textNumbersPanel = &numbers;
    panel.buttonNext =
        &Sized(AddButton(buttons, "Next", Key("next"), ButtonLook::Dark, "icons/next"), {190, 48});
    // Takes up the free width, which pushes the closing buttons to the right and keeps the paging
    // ones on the left.
    Flexible(AddSpacer(buttons));
    panel.buttonCloseReview = &Sized(AddButton(buttons, "Close", Key("close")), {170, 48});
    panel.buttonOk =
        &Sized(AddButton(buttons, "Ok", Key("ok"), ButtonLook::Gold, "icons/tick"), {170, 48});
}

/// The order stands at the foot of the screen, between the actions and the dial, where it hides
/// neither the way ahead nor the bag's sheets.
/// Its box holds the four lines of the longest Russian order.
void AddOrder(Node &layer, TutorialPanel &panel) {
    Label &order = Place(AddLabel(layer, "CurrentOrder", "", Body().Sized(21).Colored(PAPER)),
                         Align::Bottom, {0, 16}, {560, 104});
    // Aligned to the bottom, a short order rests at the foot of its box and a longer one grows
    // upward.
    order.SetAlign(Align::Bottom);
    order.GetNode().SetActive(false);
    panel.currentOrderText = &order;
}

void AddReview(Node &layer, TutorialPanel &panel) {
    Button &review = Place(AddRoundButton(layer, "Review", "icons/help", CORNER_BUTTON_SIZE),
                           Align::TopLeft, CornerButtonPlace(4));
    panel.buttonOpenReview = &review;
}

/// Dying in training leads back into the same level, or home.
void OfferAgain(Node &deathScreen, SceneIndex scene) {
    // Without a "ToMainMenu" button that has a parent there is no row to put the new button in,
    // and it is left out; the advice below is added either way.
    if (Node *home = deathScreen.FindDescendant("ToMainMenu"))
        if (Node *row = home->Parent()) {
            Button &again =
                Sized(AddButton(*row, "TryAgain", Key("again"), ButtonLook::Gold, "icons/reset"),
                      {240, 56});
            // A new child would come after the existing ones; index 0 puts it first in the row,
            // ahead of the way home.
            again.GetNode().SetSiblingIndex(0);
            again.GetNode().Add<ToAnotherSceneButton>(scene);
        }
    Place(AddLabel(deathScreen, "Advice", Key("tutorial_tip_death_try_to_follow_the_advices"),
                   Body().Sized(22).Centered().Outlined()),
          Align::Bottom, {0, 170}, {760, 70});
}

// The node has no shape yet. The caller must add a collider marked as a trigger, as AddArea and
// AddRoundArea do, or there is nothing for a squad to enter.
GOTriggerEvent &AddWorldTrigger(TrainingLevel &level, std::string name, Vec2 center,
                                float heading) {
    Node &node = level.world.AddChild(std::move(name));
    node.SetPosition(center);
    node.SetRotation(heading);
    return node.Add<GOTriggerEvent>();
}

/// The bronze arrow of the training's pointers, its tip on the pointer's node, bobbing so far.
void AddBobbingArrow(Node &pointer, float reach) {
    Image &arrow = AddImage(pointer, "Arrow", "skin/pointer_arrow");
    // The pivot comes from the sprite, so the arrow's tip lies on the node whatever the picture's
    // size. As Bob moves it from 0 to -reach and back, the tip draws away from its target and does
    // not run over it.
    arrow.GetRect().SetPivot(arrow.GetSprite().Pivot());
    arrow.GetRect().SetAnchoredPosition({});
    Bob(arrow.GetNode(), reach);
}

} // namespace

// The component sits on the layer itself, so GetNode() of the returned panel is the layer. The
// card is added last, to lie over the order and the review button.
TutorialPanel &AddTutorialPanel(Node &parent) {
    Node &layer = Stretch(AddBox(parent, "Training"));
    auto &panel = layer.Add<TutorialPanel>();
    AddOrder(layer, panel);
    AddReview(layer, panel);
    AddCard(layer, panel);
    return panel;
}

// Builds the ordinary level first and fits the training into it, because the layer's place is
// worked out from the HUD's position among its siblings.
TrainingLevel BuildTrainingLevel(Node &root, SceneIndex scene) {
    LevelScene level = BuildLevelScene(root);
    TutorialPanel &panel = AddTutorialPanel(level.common.screen);
    Node &layer = panel.GetNode();
    // Over the controls, and under the pause and the end screens; the card is over the pause.
    layer.SetSiblingIndex(level.hud.SiblingIndex() + 1);
    // The card becomes a sibling of the layer, two places further on: with the HUD at 3 the layer
    // is at 4 and the card goes to 6, leaving one node between them. It is stretched again to fill
    // its new parent.
    if (Node *card = layer.FindChild("TutorialPanel")) {
        card->SetParent(&level.common.screen);
        card->SetSiblingIndex(layer.SiblingIndex() + 2);
        Stretch(*card);
    }
    Node &hints = Stretch(AddBox(layer, "Hints"));
    // First among the layer's children, so that pointers are drawn beneath the order and the
    // review button.
    hints.SetSiblingIndex(0);
    OfferAgain(level.deathScreen, scene);

    Node &world = root.AddChild("TrainingScript");
    Node &opening = world.AddChild("Start");
    // Switched off before the trigger is added, so that it is not enabled during building, when no
    // step is there to hear it. The component that switches it on sits on the parent, which is
    // active.
    opening.SetActive(false);
    auto &start = opening.Add<GOTriggerEvent>();
    world.Add<ActivateWhenGameRuns>().toActivate = &opening;

    return {.level = level,
            .scene = scene,
            .panel = panel,
            .world = world,
            .hints = hints,
            .start = start};
}

Step TrainingLevel::AddStep() { return Step::Append(panel, &start); }

// The index is taken after the entry is added: the first step makes the list one long and gets 0.
// A null `start` is allowed, for scripts that do not use AtStart.
Step Step::Append(TutorialPanel &panel, GOTriggerEvent *start) {
    panel.triggerTips.emplace_back();
    return {panel, start, static_cast<int>(panel.triggerTips.size()) - 1};
}

// Looked up afresh on each call, since adding steps may move the entries and leave a kept
// reference dangling. A bad index throws.
TriggerTip &Step::Get() const { return _panel->triggerTips.at(static_cast<std::size_t>(_index)); }

Step &Step::Show(SOTip card) {
    Get().tip = std::move(card);
    return *this;
}

Step &Step::Show(std::string textKey, const std::vector<std::string_view> &pictures) {
    return Show(Card(std::move(textKey), pictures));
}

// A step has one trigger, so a second On, or an AtStart after it, replaces the first.
Step &Step::On(GOTriggerEvent &trigger, TriggerType type) {
    Get().trigger = &trigger;
    Get().triggerType = type;
    return *this;
}

Step &Step::AtStart() {
    if (!_start)
        throw std::logic_error("This script has no start to wait for");
    return On(*_start, TriggerType::ENABLE);
}

// Writes into the earlier step, not this one: with welcome at 0 and basic at 1, entry 0 is told to
// run 1 next. There is one such slot, so a second After on the same earlier step would replace the
// first follower.
Step &Step::After(const Step &earlier) {
    TriggerTip &before = earlier.Get();
    before.needExequteAnotherTriggerAftarThat = true;
    before.anotherTriggerIndex = _index;
    return *this;
}

// Unlike After, this writes into the step itself, so several steps may require the same one. It is
// a bar and not a cause: the step still needs a trigger from On.
Step &Step::Requires(const Step &earlier) {
    Get().requiresExequtePreviousTrigger = true;
    Get().previousTriggerIndex = earlier.Index();
    return *this;
}

Step &Step::Order() {
    Get().screenTextDublicate = true;
    return *this;
}

Step &Step::Review() {
    Get().dublicateToReview = true;
    return *this;
}

Step &Step::EndsLevel() {
    Get().isLastTrigger = true;
    return *this;
}

// This and the next three work through the control's CanvasGroup, which is added if missing, and
// leave the node itself alone. Activate and Deactivate list the node.
Step &Step::HideControl(Node &control) {
    Get().toHide.emplace_back(&control.GetOrAdd<CanvasGroup>());
    return *this;
}

Step &Step::ShowControl(Node &control) {
    Get().toShow.emplace_back(&control.GetOrAdd<CanvasGroup>());
    return *this;
}

Step &Step::EnableControl(Node &control) {
    Get().toEnable.emplace_back(&control.GetOrAdd<CanvasGroup>());
    return *this;
}

Step &Step::DisableControl(Node &control) {
    Get().toDisable.emplace_back(&control.GetOrAdd<CanvasGroup>());
    return *this;
}

Step &Step::Activate(Node &node) {
    Get().toActivate.emplace_back(&node);
    return *this;
}

Step &Step::Deactivate(Node &node) {
    Get().toDeactivate.emplace_back(&node);
    return *this;
}

GOTriggerEvent &AddArea(TrainingLevel &level, std::string name, Vec2 center, Vec2 size,
                        float heading) {
    GOTriggerEvent &trigger = AddWorldTrigger(level, std::move(name), center, heading);
    trigger.GetNode().Add<BoxCollider>(size).SetTrigger(true);
    return trigger;
}

GOTriggerEvent &AddRoundArea(TrainingLevel &level, std::string name, Vec2 center, float radius) {
    // A circle looks the same from all sides, so the heading is simply 0.
    GOTriggerEvent &trigger = AddWorldTrigger(level, std::move(name), center, 0);
    trigger.GetNode().Add<CircleCollider>(radius).SetTrigger(true);
    return trigger;
}

GOTriggerEvent &AddTouchTrigger(Node &control) {
    auto &trigger = control.Add<GOTriggerEvent>();
    // The trigger is a guest on a control that has to outlive it, hence the script alone is to be
    // deleted. Triggers made by AddWorldTrigger have a node of their own and leave the flag as it
    // is.
    trigger.deleteOnlyScript = true;
    return trigger;
}

GOTriggerEvent &AddNodeTrigger(Node &node) {
    auto &trigger = node.Add<GOTriggerEvent>();
    trigger.deleteOnlyScript = true;
    return trigger;
}

Node &AddPointer(TrainingLevel &level, Node &control, Align from, std::string_view part) {
    Node &pointer = AddBox(level.hints, "Pointer");
    auto &follow = pointer.Add<HintPointer>();
    follow.target = &control;
    follow.from = from;
    follow.part = part;
    // Its tip is on the pointer's node, which stands on the edge of the control.
    AddBobbingArrow(pointer, 14);
    pointer.SetActive(false);
    return pointer;
}

// Unlike the pointers, a callout is returned switched on. `from` should be an edge or a corner,
// because the centre gives no direction in which to hang the note.
Node &AddCallout(Node &parent, Node &control, Align from, Words words, float width, Vec2 shift) {
    constexpr float ARROW_LENGTH = 84;
    constexpr float BOB = 8;
    Node &callout = Stretch(AddBox(parent, "Callout"));
    Node &pointer = AddBox(callout, "Pointer");
    auto &arrowPlace = pointer.Add<HintPointer>();
    arrowPlace.target = &control;
    arrowPlace.from = from;
    AddBobbingArrow(pointer, BOB);

    // The note hangs from the arrow's tail, on the far side from the control.
    const Vec2 away = FractionOf(from) - Vec2{0.5F, 0.5F};
    // For the left edge, `away` is (-0.5, 0) and the direction (-1, 0), so the note is set 84
    // units to the left, where the arrow ends.
    const Vec2 direction = away.Normalized();
    Node &note = AddBox(callout, "Note");
    auto &notePlace = note.Add<HintPointer>();
    notePlace.target = &control;
    notePlace.from = from;
    // The note follows the control as the arrow does but is not turned with it, so that its text
    // stays upright.
    notePlace.turns = false;
    notePlace.offset = direction * ARROW_LENGTH;
    // The paper is held by the side that faces the control: a note to the left hangs by its right
    // edge. A corner has equal parts and counts as vertical, so one at the top left hangs by its
    // bottom edge.
    const Align hang = std::abs(direction.y) >= std::abs(direction.x)
                           ? (direction.y < 0 ? Align::Top : Align::Bottom)
                           : (direction.x < 0 ? Align::Right : Align::Left);
    Node &paper = Place(AddPanel(note, "Paper", {width, 0}, PanelLook::Parchment), hang, shift);
    // The width is fixed and the height given as 0 above, because here it follows from the text.
    AsColumn(FitContent(paper, false, true), 0, Padding::Sides(20, 14));
    AddLabel(paper, "Text", std::move(words), Body().Colored(INK));
    return callout;
}

Node &AddWorldPointer(TrainingLevel &level, Vec2 spot, float ringRadius) {
    Node &pointer = level.world.AddChild("WorldPointer");
    pointer.SetPosition(spot);
    // A ringRadius of 6 gives a scale of 1.5, and so a ring 12 units across.
    Node &ring = pointer.AddChild("Ring");
    auto &picture = ring.Add<SpriteRenderer>(Sprite::Find("markers/hint_ring"), SortingLayer::Item);
    picture.SetColor(GLEAM);
    // The ring is drawn eight units across.
    ring.SetLocalScale(Vec2{1, 1} * (ringRadius / 4));
    Node &arrow = pointer.AddChild("Arrow");
    arrow.SetLocalRotation(180);
    // The swing needs a node of its own inside the turned one. Half a turn reverses the axis, so
    // Bob's -2 lifts the arrow up and away from the spot.
    Node &bobbing = arrow.AddChild("Bobbing");
    bobbing.Add<SpriteRenderer>(Sprite::Find("markers/hint_arrow"), SortingLayer::Marker);
    Bob(bobbing, 2);
    pointer.SetActive(false);
    return pointer;
}

// Takes the squad's name and not the squad, so the pointer can be made before the squad has
// appeared.
Node &AddWayPointer(TrainingLevel &level, std::string squadName) {
    Node &pointer = AddBox(level.hints, "WayPointer");
    pointer.Add<WayPointer>().squadName = std::move(squadName);
    AddBobbingArrow(pointer, 14);
    pointer.SetActive(false);
    return pointer;
}

// The trap is active as soon as it is built and belongs to no step, so it works however far the
// lesson has come.
SpawnOnTriggerStay &AddArrowTrap(TrainingLevel &level, std::string name, Vec2 center, Vec2 size) {
    Node &node = level.world.AddChild(std::move(name));
    node.SetPosition(center);
    node.Add<BoxCollider>(size).SetTrigger(true);
    auto &trap = node.Add<SpawnOnTriggerStay>();
    trap.original = Resources::Get().LoadTemplate(SkillTemplates::ARROW_VOLLEY);
    return trap;
}

Node &AddWayToMainMenu(TrainingLevel &level) {
    Node &node = level.world.AddChild("ToMainMenu");
    // Switched off before the component is added, so that it cannot act until a step Activates the
    // node.
    node.SetActive(false);
    node.Add<TriggerGoToMainMenu>();
    return node;
}

} // namespace lochos::tutorial

/*
 * Drives pointer gestures over a canvas with two squares and compares the events that reach them,
 * in order. A `Spy` on each square writes into the fixture's `lines`, and `Take()` hands these
 * over and empties them, so an expectation covers what happened since the last one. The tests vary
 * what lies under the pointer, how many fingers are down and which nodes survive the gesture.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "support/ui_stage.h"

#include <gmock/gmock.h>

namespace lochos::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down every event that it gets, repeats apart.
struct Spy final : Component, PressHandler, ClickHandler, DragHandler, DropHandler {
    // Keeps a reference, so that the spies of a test write into one record and the order between
    // nodes can be checked.
    explicit Spy(Lines &record) : lines(record) {}

    void Note(const std::string &what) {
        // A drag may report many moves, and their number depends on the driver's steps. Dropping a
        // line equal to the last one leaves a single "Left drag". The check for empty comes first
        // because `back()` needs an element.
        if (const std::string line = GetNode().Name() + " " + what;
            lines.empty() || lines.back() != line)
            lines.push_back(line);
    }
    void OnPointerDown(const PointerEventData & /*event*/) override { Note("down"); }
    void OnPointerUp(const PointerEventData & /*event*/) override { Note("up"); }
    void OnPointerClick(const PointerEventData & /*event*/) override { Note("click"); }
    void OnBeginDrag(const PointerEventData & /*event*/) override { Note("begin"); }
    void OnDrag(const PointerEventData & /*event*/) override { Note("drag"); }
    void OnEndDrag(const PointerEventData & /*event*/) override { Note("end"); }
    void OnDrop(const PointerEventData &event) override { Note("takes " + event.dragged->Name()); }

    Lines &lines;
};

class UiPointer : public testing::Test, public UiStage {
protected:
    UiPointer() {
        // The members below are built before this body runs, so both nodes exist by now.
        left.Add<Spy>(lines);
        right.Add<Spy>(lines);
    }
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
    // Left covers x from 0 to 200 and Right from 300 to 500. The tests choose their points by
    // these numbers.
    Node &left = AddRect(canvas, "Left", {0, 0}, {200, 200}).GetNode();
    Node &right = AddRect(canvas, "Right", {300, 0}, {200, 200}).GetNode();
};

TEST_F(UiPointer, ShakyTapOnAChildIsTheParentsClickAndALongerMoveIsADrag) {
    AddRect(left, "Picture", {50, 50}, {100, 100}).GetNode().Add<Image>();
    // The move is (4, 3), 5 units long, and still counts as a tap. The picture has no handlers, so
    // its parent gets the events.
    mouse.DragBetween({100, 100}, {104, 103});
    EXPECT_THAT(Take(), ElementsAre("Left down", "Left up", "Left click"));
    mouse.Drag("Picture", "Right");
    // The drop comes between up and end, and a drag gives no click.
    EXPECT_THAT(Take(), ElementsAre("Left down", "Left begin", "Left drag", "Left up",
                                    "Right takes Left", "Left end"));
}

TEST_F(UiPointer, EachFingerKeepsWhatItPressedAndACanceledOneDropsNothing) {
    UiDriver first(app, UiDriver::Device::Finger);
    UiDriver second(app, UiDriver::Device::SecondFinger);
    first.Press({100, 100});
    second.Click("Right");
    // The point lies over Right, but the finger pressed Left, so Left gets the drag.
    first.MoveTo({400, 100});
    Input::Post(PointerInput{
        PointerInput::Action::Cancel, static_cast<int>(UiDriver::Device::Finger), {400, 100}});
    app.Frames();
    // A cancel still ends the press and the drag, but there is no "Right takes Left" and no click.
    EXPECT_THAT(Take(), ElementsAre("Left down", "Right down", "Right up", "Right click",
                                    "Left begin", "Left drag", "Left up", "Left end"));
}

TEST_F(UiPointer, HigherCanvasesCoverUnlessTheyLetThePointerThroughOrAreClipped) {
    Node &above = Node::Create("Above");
    above.Add<Canvas>().SetSorting(SortingLayer::Dialog);
    Node &window = AddRect(above, "Window", {0, 0}, {250, 250}).GetNode();
    // The sheet has no handlers. Its image alone covers Right, although it reaches far beyond its
    // window.
    AddRect(window, "Sheet", {0, 0}, {600, 600}).GetNode().Add<Image>();
    EXPECT_FALSE(UiDriver::CanReach("Right"));
    // Clipped to the window's 250 units, the sheet no longer reaches Right at 300 but still covers
    // Left, so the click below throws.
    window.Add<ClipMask>();
    EXPECT_TRUE(UiDriver::CanReach("Right"));
    EXPECT_THROW(mouse.Click("Left"), std::runtime_error);

    window.Add<CanvasGroup>().catchesPointer = false;
    EXPECT_TRUE(UiDriver::CanReach("Left"));
}

TEST_F(UiPointer, ButtonIgnoresAReleaseElsewhereAndALockedGroup) {
    auto &button = AddRect(canvas, "Button", {600, 0}, {100, 100}).GetNode().Add<Button>();
    button.OnClick.Add(nullptr, [this] { lines.emplace_back("clicked"); });
    // Pressed inside the button, which ends at x = 700, and released outside it.
    mouse.DragBetween({650, 50}, {750, 50});
    // The group is on the canvas, above the button, and locks it from there.
    canvas.Add<CanvasGroup>().interactable = false;
    mouse.Click("Button");
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(UiPointer, HandlersMayThrowAndNodesMayDieInMidGesture) {
    auto &button = AddRect(canvas, "Button", {600, 0}, {100, 100}).GetNode().Add<Button>();
    button.OnClick.Add(nullptr, [&button] {
        // The reference is dead after this call, so nothing may use `button` any more.
        button.GetNode().DestroyImmediate();
        throw std::runtime_error("broken handler");
    });
    mouse.Click("Button");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::HasSubstr("broken handler")));

    mouse.Press({100, 100});
    mouse.MoveTo({400, 100});
    left.DestroyImmediate();
    // Throws away the lines up to the node's death, so that what follows shows the release alone.
    Take();
    mouse.Release();
    // Right is under the pointer but must not be offered a node that is gone.
    EXPECT_THAT(Take(), IsEmpty());
}

} // namespace
} // namespace lochos::test

/*
 * Checks how posted device events become per-frame input state. Events queue up through
 * Input::Post, and a frame of the app turns them into pointers, keys, text and wheel movement that
 * the tests then read. Input and Window are reached statically, so each test builds its own
 * TestApp first. The last test covers requests to close the window.
 */
#include "engine/input/input.h"
#include "support/test_app.h"

#include <gmock/gmock.h>

namespace lochos {
namespace {

using Action = PointerInput::Action;
using testing::ElementsAre;
using testing::IsEmpty;

// Compares x alone, since Post gives every event a y of 0.
MATCHER_P3(Is, id, phase, x, "") {
    return arg.fingerId == id && arg.phase == phase && arg.position.x == x;
}

void Post(Action action, long long device, float x) {
    Input::Post(PointerInput{action, device, {x, 0}});
}

// Begin and end come from two separate calls, so both must point into the same storage.
std::vector<Touch> Pointers() { return {Input::Pointers().begin(), Input::Pointers().end()}; }

TEST(Input, EachPressAndReleaseOfAQuickDoubleClickGetsItsOwnFrame) {
    test::TestApp app;
    constexpr int MOUSE = Input::MOUSE_ID;
    // All four events wait before the first frame. A frame shows one press or release at most, so
    // they spread over three frames: 1, 3, 4. The move to 2 is absorbed on the way to the release
    // at 3.
    Post(Action::Down, MOUSE, 1);
    Post(Action::Move, MOUSE, 2);
    Post(Action::Up, MOUSE, 3);
    Post(Action::Down, MOUSE, 4);
    for (const auto &[phase, x] : {std::pair{TouchPhase::Began, 1},
                                   {TouchPhase::Ended, 3},
                                   {TouchPhase::Began, 4},
                                   {TouchPhase::Stationary, 4}}) {
        app.Frames();
        EXPECT_THAT(Pointers(), ElementsAre(Is(MOUSE, phase, x)));
        EXPECT_EQ(Input::MousePosition().x, x);
        EXPECT_TRUE(Input::Touches().empty());
    }
}

TEST(Input, FingersKeepTheirNumbersAndLeaveTheMouseAlone) {
    test::TestApp app;
    // A mouse that only moves has a position but is no pointer.
    Post(Action::Move, Input::MOUSE_ID, 500);
    // Device ids are arbitrary; fingers are numbered from 0 in the order they land.
    Post(Action::Down, 9001, 10);
    Post(Action::Down, 42, 20);
    app.Frames();
    EXPECT_THAT(Pointers(),
                ElementsAre(Is(0, TouchPhase::Began, 10), Is(1, TouchPhase::Began, 20)));
    EXPECT_FALSE(Input::MouseHovers());
    EXPECT_EQ(Input::MousePosition().x, 500);

    Post(Action::Up, 9001, 10);
    // Both moves merge into one Moved, with the delta taken from the last frame: 25 - 20 = 5.
    Post(Action::Move, 42, 22);
    Post(Action::Move, 42, 25);
    app.Frames();
    EXPECT_THAT(Pointers(),
                ElementsAre(Is(0, TouchPhase::Ended, 10), Is(1, TouchPhase::Moved, 25)));
    EXPECT_EQ(Input::FindPointer(1)->delta.x, 5);

    // The new finger reuses number 0, free since 9001 lifted, yet is listed after finger 1. The
    // cancelled one stays at 25 and ignores the posted 0.
    Post(Action::Down, 7, 30);
    Post(Action::Cancel, 42, 0);
    app.Frames();
    EXPECT_THAT(Pointers(),
                ElementsAre(Is(1, TouchPhase::Canceled, 25), Is(0, TouchPhase::Began, 30)));
    app.Restart();
    EXPECT_THAT(Pointers(), IsEmpty());
}

TEST(Input, KeysTextAndWheelLastOneFrame) {
    test::TestApp app;
    Input::Post(TextInput{"ж"});
    Input::Post(KeyInput{Key::Back});
    // Turns within one frame add up: 1 + 2 = 3.
    Input::Post(WheelInput{1});
    Input::Post(WheelInput{2});
    app.Frames();
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    EXPECT_FALSE(Input::KeyPressed(Key::Enter));
    EXPECT_EQ(std::get<TextInput>(Input::Typed()[0]).text, "ж");
    EXPECT_EQ(Input::Wheel(), 3);
    app.Frames();
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
    EXPECT_EQ(Input::Wheel(), 0);
}

TEST(Window, ClosingQuitsUnlessSomeoneTakesItOver) {
    test::TestApp app;
    // The handler is used up by the first request, so the second one finds nobody and quits.
    Window::Get().OnCloseRequested.AddOnce(&app, [] {});
    Window::Get().RequestClose();
    EXPECT_FALSE(App::Get().IsQuitting());
    Window::Get().RequestClose();
    EXPECT_TRUE(App::Get().IsQuitting());
}

} // namespace
} // namespace lochos

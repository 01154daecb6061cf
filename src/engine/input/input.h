#pragma once

#include "engine/core/math.h"

#include <span>
#include <string>
#include <variant>

namespace lochos {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its left button is down. It is Began for one frame and Ended or
/// Canceled for one later frame: a release that arrives in the frame of its press waits a frame.
struct Touch {
    /// Fingers get the lowest free number from 0; the mouse has Input::MOUSE_ID.
    int fingerId = 0;
    /// A screen point.
    Vec2 position;
    /// The movement since the previous frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// The keys that the game knows. Back is Escape.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// A finger or the mouse was pressed, moved or released, at a screen point.
struct PointerInput {
    enum class Action { Down, Move, Up, Cancel };
    Action action = Action::Move;
    /// Input::MOUSE_ID, or any other number that tells this finger from the rest.
    long long device = 0;
    Vec2 position;
};
/// The wheel turned by this many notches; up is positive.
struct WheelInput {
    float notches = 0;
};
/// A key went down (or, for the editing keys, repeats).
struct KeyInput {
    Key key = Key::Back;
};
/// Text was typed, in UTF-8.
struct TextInput {
    std::string text;
};
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

/// What the player does in this frame. The state changes once, before any callback of the frame.
class Input {
public:
    static constexpr int MOUSE_ID = -1;

    /// The fingers on the screen, oldest first. The mouse is not among them.
    static std::span<const Touch> Touches();
    /// The fingers and the pressed mouse together, for code that treats them alike.
    static std::span<const Touch> Pointers();
    /// The pointer with this id, or null.
    static const Touch *FindPointer(int fingerId);

    /// Where the mouse is, pressed or not.
    static Vec2 MousePosition();
    /// Whether the mouse is over the window and was used more lately than a finger.
    static bool MouseHovers();
    /// Notches that the wheel turned in this frame; up is positive.
    static float Wheel();

    static bool KeyPressed(Key key);
    /// This frame's keys and typed text in their order, for text fields.
    static std::span<const std::variant<KeyInput, TextInput>> Typed();

    /// Queues an event for the next frame. The window feeds real events through it, and tests
    /// theirs.
    static void Post(InputEvent event);

    /// For the app: takes the queued events into the state; forgets everything.
    static void BeginFrame();
    static void Reset();
};

} // namespace lochos

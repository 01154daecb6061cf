/*
 * Turns queued input events into a state that stays the same for a whole frame. Post only appends
 * to the queue; BeginFrame clears what lasted one frame, drops ended pointers, marks the others
 * Stationary, and then applies events from the front until one has to wait. The getters read the
 * one InputState that State holds, and the spans and pointers they return are good until the next
 * BeginFrame or Reset.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace lochos {
namespace {

bool IsOver(const Touch &touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

struct InputState {
    std::deque<InputEvent> queue;
    /// The mouse, when pressed, comes first, so that the fingers are one run.
    std::vector<Touch> pointers;
    /// The device behind each finger id in use.
    std::vector<long long> deviceOfFinger;
    std::vector<std::variant<KeyInput, TextInput>> typed;
    Vec2 mousePosition;
    bool mouseHovers = false;
    float wheel = 0;

    Touch *PointerOf(long long device) {
        const auto found = std::ranges::find_if(pointers, [&](const Touch &touch) {
            return device == (touch.fingerId == Input::MOUSE_ID ? Input::MOUSE_ID
                                                                : deviceOfFinger[touch.fingerId]);
        });
        return found == pointers.end() ? nullptr : &*found;
    }

    void Press(const PointerInput &event) {
        Touch touch{Input::MOUSE_ID, event.position, {}, TouchPhase::Began};
        if (event.device == Input::MOUSE_ID) {
            pointers.insert(pointers.begin(), touch);
            return;
        }
        touch.fingerId = 0;
        // The search reads State(), so this works only on that one instance. With fingers 0 and 2
        // down, the new one gets 1; a finger that has just ended keeps its number until the next
        // BeginFrame.
        while (Input::FindPointer(touch.fingerId))
            ++touch.fingerId;
        deviceOfFinger.resize(std::max<std::size_t>(deviceOfFinger.size(), touch.fingerId + 1));
        deviceOfFinger[touch.fingerId] = event.device;
        pointers.push_back(touch);
    }

    // Each Take answers false when the event has to wait for the next frame.

    bool Take(const PointerInput &event) {
        using Action = PointerInput::Action;
        Touch *touch = PointerOf(event.device);
        // A press and a release are each seen for a whole frame, at the place where they happened.
        if (touch && (touch->phase == TouchPhase::Began || IsOver(*touch)))
            return false;
        const bool mouse = event.device == Input::MOUSE_ID;
        // Set only once the event is accepted, so a waiting event changes nothing. A finger event,
        // even a mere move, turns hovering off until the mouse is used again.
        mouseHovers = mouse && event.action != Action::Cancel;
        if (mouseHovers)
            mousePosition = event.position;
        // Without a press there is nothing to track: a move, release or cancel from such a device
        // is used up and makes no pointer.
        if (!touch) {
            if (event.action == Action::Down)
                Press(event);
        } else if (event.action == Action::Cancel) {
            touch->phase = TouchPhase::Canceled;
        } else {
            // Several moves in one frame add up: x going from 10 to 14 and then to 20 gives a
            // delta of 4 + 6 = 10. This needs the old position, so it comes before the assignment.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = event.action == Action::Up ? TouchPhase::Ended : TouchPhase::Moved;
        }
        return true;
    }

    bool Take(const WheelInput &event) {
        wheel += event.notches;
        return true;
    }

    bool Take(const KeyInput &event) {
        typed.emplace_back(event);
        return true;
    }

    bool Take(const TextInput &event) {
        typed.emplace_back(event);
        return true;
    }
};

InputState &State() {
    static InputState state;
    return state;
}

} // namespace

std::span<const Touch> Input::Touches() {
    return Pointers().subspan(FindPointer(MOUSE_ID) ? 1 : 0);
}

std::span<const Touch> Input::Pointers() { return State().pointers; }

const Touch *Input::FindPointer(int fingerId) {
    const auto found = std::ranges::find(State().pointers, fingerId, &Touch::fingerId);
    return found == State().pointers.end() ? nullptr : &*found;
}

Vec2 Input::MousePosition() { return State().mousePosition; }

bool Input::MouseHovers() { return State().mouseHovers; }

float Input::Wheel() { return State().wheel; }

bool Input::KeyPressed(Key key) {
    return std::ranges::any_of(State().typed, [key](const auto &entry) {
        const auto *pressed = std::get_if<KeyInput>(&entry);
        return pressed && pressed->key == key;
    });
}

std::span<const std::variant<KeyInput, TextInput>> Input::Typed() { return State().typed; }

void Input::Post(InputEvent event) { State().queue.push_back(std::move(event)); }

void Input::BeginFrame() {
    InputState &state = State();
    state.wheel = 0;
    state.typed.clear();
    std::erase_if(state.pointers, IsOver);
    for (Touch &touch : state.pointers) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }

    // What follows a waiting event waits with it, which keeps the order.
    const auto take = [&](const auto &event) { return state.Take(event); };
    // If a press and its release arrive together, the first frame takes the press and the release
    // stays in front; the next frame finds the pointer Stationary and makes it Ended, and the one
    // after erases it.
    while (!state.queue.empty() && std::visit(take, state.queue.front()))
        state.queue.pop_front();
}

void Input::Reset() { State() = {}; }

} // namespace lochos

/*
 * Turns raw pointer events into one state per frame, held in a single static that every Input
 * method shares. Feed only queues; Update drains the queue in order, changes the finger list and
 * the primary flags, and raises the finger events. The getters then report that result until the
 * next Update, so the down and up flags last exactly one frame.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/input/touch_input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct InputState {
    std::vector<PointerEvent> queue;
    std::vector<Finger> fingers;
    long long primaryPointer = 0;
    bool primaryHeld = false;
    bool primaryDown = false;
    bool primaryUp = false;
    Vector2 position;
};

InputState& State() {
    static InputState state;
    return state;
}

// Gives a touch the lowest index no current finger holds: with 0 and 2 in use and no mouse down,
// the next touch gets 1. The loop ends because a finite list can't take every index.
int FreeIndex(const std::vector<Finger>& fingers, bool isMouse) {
    if (isMouse) {
        return 0;
    }
    // Touches start at 1 while the mouse holds 0, so the mouse is always
    // finger 0 and touches never collide with it.
    const bool mouseDown =
        std::any_of(fingers.begin(), fingers.end(), [](const Finger& f) { return f.isMouse; });
    for (int index = mouseDown ? 1 : 0;; ++index) {
        const bool taken = std::any_of(fingers.begin(), fingers.end(),
                                       [index](const Finger& f) { return f.index == index; });
        if (!taken) {
            return index;
        }
    }
}

// The pointer aims into the vector, so it must not be used after a push_back or erase on the same
// list.
Finger* Find(std::vector<Finger>& fingers, long long pointerId) {
    const auto it = std::find_if(fingers.begin(), fingers.end(),
                                 [pointerId](const Finger& f) { return f.pointerId == pointerId; });
    return it == fingers.end() ? nullptr : &*it;
}

}  // namespace

void Input::Feed(const PointerEvent& event) {
    State().queue.push_back(event);
}

void Input::Update() {
    InputState& s = State();
    s.primaryDown = false;
    s.primaryUp = false;
    // Runs before the new events are applied, so a finger landing this frame keeps age 0. It also
    // makes the last position the one from the previous frame's end: moves from x 10 to 14 and
    // then 19 leave last at 10 and current at 19.
    for (Finger& finger : s.fingers) {
        finger.lastScreenPosition = finger.screenPosition;
        ++finger.age;
    }
    std::vector<Finger> released;
    // Handlers may feed new events; those belong to the next frame.
    std::vector<PointerEvent> events;
    events.swap(s.queue);
    for (const PointerEvent& event : events) {
        const bool isMouse = event.pointerId == PointerEvent::kMouse;
        Finger* finger = Find(s.fingers, event.pointerId);
        switch (event.type) {
            case PointerEvent::Type::Down: {
                if (finger != nullptr) {
                    finger->screenPosition = event.position;
                    break;
                }
                Finger landed;
                landed.index = FreeIndex(s.fingers, isMouse);
                landed.pointerId = event.pointerId;
                landed.screenPosition = event.position;
                landed.lastScreenPosition = event.position;
                landed.startScreenPosition = event.position;
                landed.isMouse = isMouse;
                s.fingers.push_back(landed);
                // Only a press made while no primary is held becomes primary. When the primary
                // lifts, another finger still down does not take over; the next one to land does.
                if (!s.primaryHeld) {
                    s.primaryHeld = true;
                    s.primaryDown = true;
                    s.primaryPointer = event.pointerId;
                    s.position = event.position;
                }
                // Raised after the finger is listed and the flags are set, so a handler reading
                // Input already sees this press.
                TouchInput::OnFingerDown.Raise(landed);
                break;
            }
            case PointerEvent::Type::Move:
                if (finger != nullptr) {
                    finger->screenPosition = event.position;
                }
                // With nothing held, the mouse still moves the position by hovering; a secondary
                // touch never moves it.
                if ((s.primaryHeld && s.primaryPointer == event.pointerId) ||
                    (!s.primaryHeld && isMouse)) {
                    s.position = event.position;
                }
                break;
            case PointerEvent::Type::Up:
                if (finger == nullptr) {
                    break;
                }
                finger->screenPosition = event.position;
                // Copied before the erase below, so the up event can still report the finger's
                // final position. A press and release in one frame leaves both primaryDown and
                // primaryUp true with primaryHeld false, and raises down and up without an update
                // between.
                released.push_back(*finger);
                if (s.primaryHeld && s.primaryPointer == event.pointerId) {
                    s.primaryHeld = false;
                    s.primaryUp = true;
                    s.position = event.position;
                }
                std::erase_if(s.fingers,
                              [&event](const Finger& f) { return f.pointerId == event.pointerId; });
                break;
        }
    }
    // Copy: a handler may feed events or reset input while we walk the list.
    const std::vector<Finger> touching = s.fingers;
    for (const Finger& finger : touching) {
        TouchInput::OnFingerUpdate.Raise(finger);
    }
    for (const Finger& finger : released) {
        TouchInput::OnFingerUp.Raise(finger);
    }
}

void Input::Reset() {
    State() = InputState{};
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().primaryDown;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && State().primaryHeld;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().primaryUp;
}

Vector3 Input::mousePosition() {
    return Vector3(State().position);
}

const std::vector<Finger>& Input::fingers() {
    return State().fingers;
}

}  // namespace engine

/*
 * Holds pointer state per world and refreshes it when the world runs its input stage. Update
 * clears the one-frame flags, ages the fingers, passes each queued event to Apply, then raises
 * updates for fingers still down and ups for those released. Apply raises downs itself, in the
 * middle of the queue, so a down handler sees the state as of that event and not the frame's final
 * one.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {
namespace {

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

// Null means the pointer is not down, which Apply uses to tell a new press from a repeated one and
// to ignore a release without a press.
Finger* Find(std::vector<Finger>& fingers, long long pointerId) {
    const auto it = std::find_if(fingers.begin(), fingers.end(),
                                 [pointerId](const Finger& f) { return f.pointerId == pointerId; });
    return it == fingers.end() ? nullptr : &*it;
}

}  // namespace

// Subscribing here is what gets RunStage called, so nobody else has to drive Update.
InputSystem::InputSystem(World& world) {
    world.SubscribeStage(FrameStage::Input, *this);
}

void InputSystem::RunStage(FrameStage stage) {
    if (stage == FrameStage::Input) {
        Update();
    }
}

// Clears field by field and leaves the three finger events alone, which is how subscribers
// survive.
void InputSystem::Reset() {
    queue_.clear();
    fingers_.clear();
    primaryPointer_ = 0;
    primaryHeld_ = false;
    primaryDown_ = false;
    primaryUp_ = false;
    position_ = Vector2();
}

void InputSystem::Update() {
    primaryDown_ = false;
    primaryUp_ = false;
    for (Finger& finger : fingers_) {
        finger.lastScreenPosition = finger.screenPosition;
        ++finger.age;
    }
    std::vector<Finger> released;
    // Handlers may feed new events; those belong to the next frame.
    std::vector<PointerEvent> events;
    // Swapping empties queue_ and leaves the loop a private list, so a handler that calls Feed
    // can't disturb the iteration.
    events.swap(queue_);
    for (const PointerEvent& event : events) {
        Apply(event, released);
    }
    // Copy: a handler may feed events or reset input while we walk the list.
    const std::vector<Finger> touching = fingers_;
    for (const Finger& finger : touching) {
        onFingerUpdate_.Raise(finger);
    }
    for (const Finger& finger : released) {
        onFingerUp_.Raise(finger);
    }
}

void InputSystem::Apply(const PointerEvent& event, std::vector<Finger>& released) {
    const bool isMouse = event.pointerId == PointerEvent::kMouse;
    Finger* finger = Find(fingers_, event.pointerId);
    switch (event.type) {
        case PointerEvent::Type::Down: {
            // A second down for a pointer already touching only moves it: index, start position
            // and age stay, and no down event is raised.
            if (finger != nullptr) {
                finger->screenPosition = event.position;
                break;
            }
            Finger landed;
            landed.index = FreeIndex(fingers_, isMouse);
            landed.pointerId = event.pointerId;
            landed.screenPosition = event.position;
            landed.lastScreenPosition = event.position;
            landed.startScreenPosition = event.position;
            landed.isMouse = isMouse;
            fingers_.push_back(landed);
            if (!primaryHeld_) {
                primaryHeld_ = true;
                primaryDown_ = true;
                primaryPointer_ = event.pointerId;
                position_ = event.position;
            }
            onFingerDown_.Raise(landed);
            break;
        }
        case PointerEvent::Type::Move:
            if (finger != nullptr) {
                finger->screenPosition = event.position;
            }
            if ((primaryHeld_ && primaryPointer_ == event.pointerId) ||
                (!primaryHeld_ && isMouse)) {
                position_ = event.position;
            }
            break;
        case PointerEvent::Type::Up:
            if (finger == nullptr) {
                break;
            }
            // The release position is stored first, so the copy in released carries it. The erase
            // that follows invalidates finger, which is why nothing reads it afterwards.
            finger->screenPosition = event.position;
            released.push_back(*finger);
            if (primaryHeld_ && primaryPointer_ == event.pointerId) {
                primaryHeld_ = false;
                primaryUp_ = true;
                position_ = event.position;
            }
            std::erase_if(fingers_,
                          [&event](const Finger& f) { return f.pointerId == event.pointerId; });
            break;
    }
}

}  // namespace engine

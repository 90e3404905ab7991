#include "engine/input/input.h"

#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

InputSystem& Pointer() {
    return World::Current().System<InputSystem>();
}

}  // namespace

void Input::Feed(const PointerEvent& event) {
    Pointer().Feed(event);
}

void Input::Update() {
    Pointer().Update();
}

void Input::Reset() {
    Pointer().Reset();
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Pointer().primaryDown();
}

bool Input::GetMouseButton(int button) {
    return button == 0 && Pointer().primaryHeld();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Pointer().primaryUp();
}

Vector3 Input::mousePosition() {
    return Vector3(Pointer().position());
}

const std::vector<Finger>& Input::fingers() {
    return Pointer().fingers();
}

}  // namespace engine

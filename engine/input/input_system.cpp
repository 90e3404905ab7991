#include "engine/input/input_system.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

InputSystem::InputSystem(World& world) {
    Input::Reset();
    world.SubscribeStage(FrameStage::Input, *this);
}

InputSystem::~InputSystem() {
    Input::Reset();
}

void InputSystem::RunStage(FrameStage stage) {
    if (stage == FrameStage::Input) {
        Input::Update();
    }
}

}  // namespace engine

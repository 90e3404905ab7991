/*
 * Gives the three finger events static storage, initially without subscribers.
 */
#include "engine/input/touch_input.h"

namespace engine {

FingerEvent TouchInput::OnFingerDown;
FingerEvent TouchInput::OnFingerUpdate;
FingerEvent TouchInput::OnFingerUp;

}  // namespace engine

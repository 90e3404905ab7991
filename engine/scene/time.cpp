/*
 * Forwards each query to the world current at the moment of the call, so one must exist.
 */
#include "engine/scene/time.h"

#include "engine/scene/world.h"

namespace engine {

float Time::time() {
    // The world counts in double; the float gets coarser as game time grows.
    return static_cast<float>(World::Current().time());
}

double Time::timeAsDouble() {
    return World::Current().time();
}

float Time::deltaTime() {
    return World::Current().deltaTime();
}

int Time::frameCount() {
    return World::Current().frameCount();
}

float Time::fixedDeltaTime() {
    return World::Current().fixedDeltaTime();
}

}  // namespace engine

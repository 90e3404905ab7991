#pragma once

#include "engine/scene/behaviour.h"

// Turns its object about its own up axis for ever: the look of a saw disc.
// Pure decoration; nothing reads it.
class Spin : public engine::Behaviour {
public:
    // Degrees per second; negative turns the other way.
    float degreesPerSecond = 720.0f;

    static void Register();

protected:
    void Update() override;
};

#pragma once

#include "game/common/die_type.h"

// Whatever a bullet, a laser, a saw or spikes can kill: characters and guards
// alike, so a hazard needs no idea of which one it touched.
class Ihuman {
public:
    virtual ~Ihuman() = default;
    virtual void Die(DieType dieType) = 0;
};

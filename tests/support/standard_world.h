#pragma once

#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"

namespace engine::test {

// A world with the standard systems installed, for tests that keep a world of
// their own (several at once, or beside a window) instead of the fixture's.
class StandardWorld : public World {
public:
    StandardWorld() { InstallStandardSystems(*this); }
};

}  // namespace engine::test

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace engine {

// Scene loading on the current world, for game code.
class SceneManager {
public:
    static bool LoadScene(std::string_view name) { return World::Current().LoadScene(name); }
    static const std::string& activeSceneName() { return World::Current().activeSceneName(); }
};

}  // namespace engine

#pragma once

#include <map>
#include <string>

#include "engine/data/scene_file_error.h"

namespace engine {

// The prefab files a load uses as assets, each with the first place that
// names it, so a missing one is reported where it was asked for.
using AssetUses = std::map<std::string, SceneFileLocation>;

}  // namespace engine

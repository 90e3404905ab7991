#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/object_table.h"
#include "engine/physics/layer_collision_matrix.h"

namespace engine {

// Everything a scene file asks for, read and checked, before any of it is
// built: its objects, the prefabs it uses as assets (each built once, as a
// template), the templates it puts in the resources folder, and the physics
// settings: the layer matrix and whether queries see triggers.
struct SceneDescription {
    ObjectTable scene;
    // By the prefab's file.
    std::map<std::string, ObjectTable> templates;
    // Resource name and the prefab file of its template, in file order.
    std::vector<std::pair<std::string, std::string>> resources;
    LayerCollisionMatrix layerCollisions;
    // Whether ray casts and overlap queries see trigger colliders.
    bool queriesHitTriggers = true;
};

}  // namespace engine

/*
 * Turns two scene file settings into changes to a world's PhysicsSystem. Each reader checks its
 * JSON up front, reports a bad value together with its place in the file, and returns a closure
 * that holds the parsed value; the world is touched only when that closure runs. A null pointer
 * means the scene leaves the setting out, and the closure then writes the default.
 */
#include "engine/physics/physics_scene_settings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/field_reader.h"
#include "engine/data/scene_setting_registry.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Json = nlohmann::json;

SceneSettingRegistry::Apply ReadLayerCollisions(const Json* pairs, const SceneFileLocation& where,
                                                const AssetSource&) {
    LayerCollisionMatrix matrix;
    if (pairs != nullptr) {
        constexpr int kLayers = LayerCollisionMatrix::kLayerCount;
        const std::string expected =
            "expected a list of layer pairs [a, b] from 0 to " + std::to_string(kLayers - 1);
        if (!pairs->is_array()) {
            SceneFileError::Throw(where, expected + ", found " + FieldReader::Describe(*pairs));
        }
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            const Json& pair = (*pairs)[i];
            SceneFileLocation entry = where;
            // The location grows as the check goes deeper: a bad second layer in the third pair is
            // reported with "[2][1]" after the field name.
            entry.field += "[" + std::to_string(i) + "]";
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                !pair[1].is_number_integer()) {
                SceneFileError::Throw(entry, expected + ", found " + FieldReader::Describe(pair));
            }
            // The range is tested on the JSON number, before get<int> narrows it; otherwise
            // 4294967297 could pass as layer 1.
            for (std::size_t side = 0; side < 2; ++side) {
                if (pair[side] < 0 || pair[side] >= kLayers) {
                    SceneFileLocation layer = entry;
                    layer.field += "[" + std::to_string(side) + "]";
                    SceneFileError::Throw(layer, "expected a layer from 0 to " +
                                                     std::to_string(kLayers - 1) + ", found " +
                                                     FieldReader::Describe(pair[side]));
                }
            }
            matrix.IgnoreLayerCollision(pair[0].get<int>(), pair[1].get<int>());
        }
    }
    // The whole matrix is assigned, so pairs ignored earlier in this world do not survive.
    return
        [matrix](World& world) { world.System<PhysicsSystem>().layerCollisionMatrix() = matrix; };
}

SceneSettingRegistry::Apply ReadQueriesHitTriggers(const Json* setting,
                                                   const SceneFileLocation& where,
                                                   const AssetSource&) {
    if (setting != nullptr && !setting->is_boolean()) {
        SceneFileError::Throw(where,
                              "expected true or false, found " + FieldReader::Describe(*setting));
    }
    // The null test comes first and keeps get<bool> from running on a missing setting.
    const bool on = setting == nullptr || setting->get<bool>();
    return [on](World& world) { world.System<PhysicsSystem>().SetQueriesHitTriggers(on); };
}

}  // namespace

void PhysicsSceneSettings::Register() {
    SceneSettingRegistry& settings = SceneSettingRegistry::Instance();
    settings.Register("ignoreLayerCollisions", ReadLayerCollisions);
    settings.Register("queriesHitTriggers", ReadQueriesHitTriggers);
}

}  // namespace engine

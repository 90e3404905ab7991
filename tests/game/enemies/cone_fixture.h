#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/enemies/enemies_types.h"
#include "game/enemies/field_of_view.h"
#include "tests/support/world_fixture.h"

// A world with guards' cones built in code: each cone on its own object with
// the display and the mesh collider it needs, on the trigger layer, looking
// through walls on the wall layer.
class ConeFixture : public engine::test::WorldFixture {
protected:
    static constexpr int kConeLayer = 13;
    static constexpr int kCharacterLayer = 11;
    static constexpr int kWallLayer = 14;

    ConeFixture() { RegisterEnemiesTypes(); }

    // The cone is set up by `configure` before its object wakes, so its first
    // target search already sees the settings.
    FieldOfView* Cone(engine::Vector3 position, float yaw,
                      const std::function<void(FieldOfView&)>& configure = {}) {
        engine::SceneObject* object = engine::SceneObject::Create("Cone");
        object->SetActive(false);
        object->SetLayer(kConeLayer);
        object->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
        auto* filter = object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshCollider>()->isTrigger = true;
        auto* cone = object->AddComponent<FieldOfView>();
        cone->viewMeshFilter = filter;
        cone->obstacleMask = 1 << kWallLayer;
        if (configure) {
            configure(*cone);
        }
        object->SetActive(true);
        return cone;
    }

    engine::SceneObject* Wall(engine::Vector3 center, engine::Vector3 size, float yaw = 0.0f) {
        engine::SceneObject* object = engine::SceneObject::Create("Wall");
        object->SetLayer(kWallLayer);
        object->transform()->SetPositionAndRotation(center, engine::Quaternion::Euler(0, yaw, 0));
        object->AddComponent<engine::BoxCollider>()->size = size;
        return object;
    }

    // Where a level ray of `yaw` degrees from `from` ends after `length`,
    // worked out in double precision.
    static engine::Vector3 Along(engine::Vector3 from, double yaw, double length) {
        const double radians = yaw * 3.14159265358979323846 / 180.0;
        return {from.x + static_cast<float>(std::sin(radians) * length), from.y,
                from.z + static_cast<float>(std::cos(radians) * length)};
    }

    static bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-4f) {
        return engine::Vector3::Distance(a, b) <= tolerance;
    }
};

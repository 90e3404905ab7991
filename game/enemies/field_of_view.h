#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/raycast_point.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "game/enemies/edge_info.h"
#include "game/enemies/view_cast_info.h"

// A guard's vision cone. After all movement each frame it casts a fan of
// level rays around its object, refines the points where neighbouring rays
// part at a wall's edge, and builds from them a flat fan mesh that is both
// shown on the floor and given to the mesh collider on its own object: that
// collider is the trigger volume characters walk into. Optionally the circle
// is closed behind the guard with a shorter radius.
//
// On a fixed period it also tells every IHideable on `targetMask` within
// `viewRadius` whether it is seen. The cone object must stay off the floor
// and character layers: ray casts see trigger volumes, and the route drawing
// casts against those two layers.
class FieldOfView : public engine::Behaviour {
public:
    static void Register();

    float viewRadius = 50.0f;
    float viewAngle = 90.0f;
    bool hasPeripheralVision = false;
    float viewRadiusPeripheralVision = 10.0f;
    std::int32_t edgeResolveIterations = 1;
    float edgeDstThreshold = 0.0f;
    float delayBetweenFOVUpdates = 0.2f;
    int targetMask = 0;
    int obstacleMask = 0;
    bool visualizeFieldOfView = true;
    std::int32_t meshResolution = 10;
    std::int32_t meshResolutionPeripheralVision = 10;
    engine::Handle<engine::MeshFilter> viewMeshFilter;
    engine::Handle<engine::MeshCollider> meshcollider;
    std::shared_ptr<engine::Mesh> viewMesh;
    // World-space outline of the last rebuild, in fan order.
    std::vector<engine::Vector3> viewPoints;

    // The level direction of a yaw in degrees; a local yaw is turned by the
    // object's own yaw first.
    engine::Vector3 DirFromAngle(float angleInDegrees, bool IsAngleGlobal) const;

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    // One edge search between the casts at `index` - 1 and `index` of a pass;
    // `found` holds the near side's last point as pointA, the far side's as
    // pointB.
    struct EdgeSearch {
        std::size_t index = 0;
        float minAngle = 0.0f;
        float maxAngle = 0.0f;
        EdgeInfo found;
    };

    void DrawFieldOfView();
    // Casts one pass, searches the edges between its neighbours and appends
    // the outline in sweep order.
    void CastPass(std::span<const float> yaws, float viewRadius);
    // Casts a ray per yaw, all in one batch; the results are those of one
    // query per ray.
    void ViewCast(std::span<const float> globalAngles, float viewRadius,
                  std::vector<ViewCastInfo>& casts);
    // Bisects every edge of `casts_` at once, one batch of middle rays per
    // step.
    void FindEdges(float viewRadius);
    void FindVisibleTargets();
    engine::Routine FindTargetsWithDelay(float delay);
    void BuildMesh();

    // Scratch space of a pass, kept so a rebuild allocates only its mesh.
    std::vector<float> yaws_;
    std::vector<float> edgeYaws_;
    std::vector<engine::Vector3> directions_;
    std::vector<engine::RaycastPoint> hits_;
    std::vector<ViewCastInfo> casts_;
    std::vector<ViewCastInfo> edgeCasts_;
    std::vector<EdgeSearch> edges_;
};

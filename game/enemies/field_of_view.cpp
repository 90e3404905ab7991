/*
 * Turns ray casts into a fan mesh each frame and, separately, reports to targets whether they are
 * seen. LateUpdate leads to DrawFieldOfView, which sends one or two lists of yaws through
 * CastPass; each pass casts, refines its edges and appends to `viewPoints`, and BuildMesh then
 * turns that outline into the mesh that Start created and shared out. The target search runs in
 * its own coroutine from OnEnable and uses neither the mesh nor the scratch vectors. Those vectors
 * are shared by all passes, so a pass must be finished with them before the next one fills them.
 */
#include "game/enemies/field_of_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/routine/wait_for_seconds.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/enemies/edge_info.h"
#include "game/enemies/ihideable.h"

namespace {

// Switches the physics scene's automatic synchronisation off for a batch of
// queries and gives back whatever setting it had, so a caller that had
// switched it off itself keeps it off.
class SyncPause {
public:
    // The old setting is read in the initialiser, before the body switches it off. Nested pauses
    // therefore work: an inner one reads false and restores false, and only the outermost brings
    // back true.
    SyncPause() : wasOn_(engine::Physics::autoSyncTransforms()) {
        engine::Physics::SetAutoSyncTransforms(false);
    }
    ~SyncPause() { engine::Physics::SetAutoSyncTransforms(wasOn_); }
    // A copy would restore the setting a second time, possibly in the middle of someone else's
    // batch.
    SyncPause(const SyncPause&) = delete;
    SyncPause& operator=(const SyncPause&) = delete;

private:
    bool wasOn_;
};

// A step count below one would divide the arc by zero; one step still casts
// both edge rays of the arc.
int AtLeastOneStep(int steps) {
    return std::max(steps, 1);
}

}  // namespace

// The ranges let some counts be negative, and the code gives that a meaning: a negative peripheral
// resolution skips that pass, and negative edge iterations leave the edges unrefined. The upper
// ends bound the work: 360 degrees at a resolution of 100 makes 36000 steps.
void FieldOfView::Register() {
    engine::RegisterComponent<FieldOfView>("FieldOfView", [](auto& type) {
        type.Field("viewRadius", &FieldOfView::viewRadius, 50.0f,
                   {.header = "Field of View Settings",
                    .tooltip = "Radius or max distance the 'player' can see"})
            .Range(0.0, 1000000.0)
            .Field("viewAngle", &FieldOfView::viewAngle, 90.0f,
                   {.tooltip = "Wideness of the field of view",
                    .range = engine::FieldRange{0.0f, 360.0f}})
            .Range(-360.0, 360.0)
            .Field("hasPeripheralVision", &FieldOfView::hasPeripheralVision, false,
                   {.header = "Peripheral Vision Settings",
                    .tooltip = "Should the player have a peripheral vision?"})
            .Field("viewRadiusPeripheralVision", &FieldOfView::viewRadiusPeripheralVision, 10.0f,
                   {.tooltip = "Radius or max distance the 'player' can see with his peripheral "
                               "vision."})
            .Range(0.0, 1000000.0)
            .Field("edgeResolveIterations", &FieldOfView::edgeResolveIterations, 1,
                   {.header = "Edge Resolving Settings",
                    .tooltip = "Iterations of the edge resolving algorithm (higher = more precise "
                               "but also more costly)"})
            .Range(-32.0, 32.0)
            .Field("edgeDstThreshold", &FieldOfView::edgeDstThreshold, 0.0f)
            .Field("delayBetweenFOVUpdates", &FieldOfView::delayBetweenFOVUpdates, 0.2f,
                   {.header = "General Settings",
                    .tooltip = "Delay between field of view updates",
                    .range = engine::FieldRange{0.0f, 1.0f}})
            .Field("targetMask", &FieldOfView::targetMask, 0,
                   {.header = "Layermask Settings",
                    .tooltip = "Objects that are effected when entering/exiting the fov. These "
                               "MUST IMPLEMENT the IHideable interface"})
            .Field("obstacleMask", &FieldOfView::obstacleMask, 0,
                   {.tooltip = "Objects that block the field of view"})
            .Field("visualizeFieldOfView", &FieldOfView::visualizeFieldOfView, true,
                   {.header = "Visualization Settings",
                    .tooltip = "Should the field of view be visualized?"})
            .Field("meshResolution", &FieldOfView::meshResolution, 10,
                   {.tooltip = "Affects the ammount of rays casted out when recalculating the "
                               "fov. Raycast count = viewAngle * meshResolution"})
            .Range(-100.0, 100.0)
            .Field("meshResolutionPeripheralVision", &FieldOfView::meshResolutionPeripheralVision,
                   10,
                   {.tooltip = "Affects the ammount of rays casted out when recalculating the fov "
                               "of the players peripheral vision. Higher values are more costly! "
                               "Raycast count (for the area behind the player only) =  "
                               "meshResolutionPeripheralVision"})
            .Range(-3600.0, 3600.0)
            .Field("viewMeshFilter", &FieldOfView::viewMeshFilter);
    });
}

// Yaw 0 points along +z and yaw 90 along +x, which is why x takes the sine and z the cosine. With
// y fixed at 0 the rays stay at the height of the object, however it is tilted.
engine::Vector3 FieldOfView::DirFromAngle(float angleInDegrees, bool IsAngleGlobal) const {
    if (!IsAngleGlobal) {
        angleInDegrees += transform()->eulerAngles().y;
    }
    const float radians = angleInDegrees * engine::Mathf::kDeg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

// The delay is handed over as a value, so a change to `delayBetweenFOVUpdates` has no effect on a
// search loop that is already running.
void FieldOfView::OnEnable() {
    StartRoutine(FindTargetsWithDelay(delayBetweenFOVUpdates));
}

void FieldOfView::Start() {
    // One mesh is shared by this object, the filter and the collider, and is refilled in place on
    // every rebuild. A missing filter or collider is logged once here and then skipped, so the
    // other one still gets its mesh.
    viewMesh = std::make_shared<engine::Mesh>("View Mesh");
    if (viewMeshFilter) {
        viewMeshFilter->SetMesh(viewMesh);
    } else {
        engine::Log::Error("FieldOfView '" + name() + "': viewMeshFilter is not set");
    }
    meshcollider = sceneObject()->GetComponent<engine::MeshCollider>();
    if (!meshcollider) {
        engine::Log::Error("FieldOfView '" + name() + "': no MeshCollider on its object");
    }
}

void FieldOfView::LateUpdate() {
    // Switching the visualisation off also skips the rebuild. The collider then keeps the last
    // shape it was given, and the target search goes on as before.
    if (!visualizeFieldOfView) {
        if (viewMeshFilter) {
            viewMeshFilter->SetMesh(nullptr);
        }
        return;
    }
    if (viewMeshFilter) {
        viewMeshFilter->SetMesh(viewMesh);
    }
    DrawFieldOfView();
}

void FieldOfView::DrawFieldOfView() {
    viewPoints.clear();
    const float yaw = transform()->eulerAngles().y;
    // With the defaults, 90 degrees at 10 rays per degree gives 900 steps of 0.1 degrees. The loop
    // includes both ends, so 901 rays run from yaw - 45 to yaw + 45. A resolution of 0 still casts
    // the two edge rays, while a negative product skips the pass.
    const float steps = std::nearbyint(viewAngle * static_cast<float>(meshResolution));
    if (steps >= 0.0f) {
        const int count = AtLeastOneStep(static_cast<int>(steps));
        const float stepAngle = viewAngle / static_cast<float>(count);
        yaws_.clear();
        for (int i = 0; i <= count; ++i) {
            yaws_.push_back(yaw + viewAngle * -0.5f + stepAngle * static_cast<float>(i));
        }
        CastPass(yaws_, viewRadius);
    }
    // The second pass sweeps on from where the first one ended. For a 90 degree cone and 10 steps
    // it starts at yaw + 45 and takes 27 degrees at a time to yaw + 315, which is the cone's other
    // edge. Both passes cast a ray at yaw + 45, so the outline steps straight from the long radius
    // to the short one. A full 360 degree cone leaves no arc to fill.
    if (hasPeripheralVision && viewAngle < 360.0f && meshResolutionPeripheralVision >= 0) {
        const int count = AtLeastOneStep(meshResolutionPeripheralVision);
        yaws_.clear();
        for (int i = 0; i <= count; ++i) {
            yaws_.push_back(yaw + viewAngle * 0.5f +
                            ((360.0f - viewAngle) * static_cast<float>(i)) /
                                static_cast<float>(count));
        }
        CastPass(yaws_, viewRadiusPeripheralVision);
    }
    BuildMesh();
}

// Appends to `viewPoints` without clearing it, so the order of the passes is the order of the
// outline. Each pass replaces `casts_`, so no edge is searched between the last ray of one pass
// and the first of the next.
void FieldOfView::CastPass(std::span<const float> yaws, float viewRadius) {
    ViewCast(yaws, viewRadius, casts_);
    FindEdges(viewRadius);
    viewPoints.reserve(viewPoints.size() + casts_.size() + 2 * edges_.size());
    // The casts up to each edge, then the edge's points.
    std::size_t next = 0;
    const auto castsUpTo = [&](std::size_t end) {
        for (; next < end; ++next) {
            viewPoints.push_back(casts_[next].point);
        }
    };
    // FindEdges lists the edges by rising index, which lets one forward walk merge both lists. For
    // an edge at index 3 the outline gets casts 0, 1 and 2, then the edge's points, then cast 3
    // onwards. Changing the order would make the fan fold over itself.
    for (const EdgeSearch& search : edges_) {
        castsUpTo(search.index);
        const EdgeInfo& edge = search.found;
        if (edge.pointA != engine::Vector3::Zero()) {
            viewPoints.push_back(edge.pointA);
        }
        if (edge.pointB != engine::Vector3::Zero()) {
            viewPoints.push_back(edge.pointB);
        }
    }
    castsUpTo(casts_.size());
}

void FieldOfView::ViewCast(std::span<const float> globalAngles, float viewRadius,
                           std::vector<ViewCastInfo>& casts) {
    const engine::Vector3 origin = transform()->position();
    directions_.clear();
    for (const float angle : globalAngles) {
        directions_.push_back(DirFromAngle(angle, true));
    }
    // Results are matched to rays by position, so there must be one slot per direction before the
    // batch is cast.
    hits_.resize(globalAngles.size());
    {
        // Without the pause each ray could set off its own synchronisation of moved transforms.
        // The inner block ends the pause as soon as the batch is done.
        const SyncPause pause;
        engine::Physics::RaycastMany(origin, directions_, hits_, viewRadius, obstacleMask);
    }
    casts.clear();
    for (std::size_t i = 0; i < globalAngles.size(); ++i) {
        const engine::RaycastPoint& hit = hits_[i];
        if (hit.hit) {
            casts.emplace_back(true, hit.point, hit.distance, globalAngles[i]);
        } else {
            // A miss becomes a point at full radius with the radius as its distance. The outline
            // thus has a point for every ray, and two misses compare as equally far in the edge
            // search.
            casts.emplace_back(false, origin + directions_[i] * viewRadius, viewRadius,
                               globalAngles[i]);
        }
    }
}

// An edge lies between neighbours of which one hit and the other did not, or
// both hit at distances further apart than the threshold. Each middle ray is
// judged against the near-side cast the search began from, not against the
// side it has narrowed to. A side no step reaches keeps (0, 0, 0).
void FieldOfView::FindEdges(float viewRadius) {
    edges_.clear();
    for (std::size_t i = 1; i < casts_.size(); ++i) {
        const ViewCastInfo& oldViewCast = casts_[i - 1];
        const ViewCastInfo& newViewCast = casts_[i];
        const bool edgeDstThresholdExceeded =
            std::fabs(oldViewCast.distance - newViewCast.distance) > edgeDstThreshold;
        if (oldViewCast.hit != newViewCast.hit ||
            (oldViewCast.hit && newViewCast.hit && edgeDstThresholdExceeded)) {
            edges_.push_back({.index = i,
                              .minAngle = oldViewCast.angle,
                              .maxAngle = newViewCast.angle,
                              .found = EdgeInfo(engine::Vector3::Zero(), engine::Vector3::Zero())});
        }
    }
    if (edges_.empty()) {
        return;
    }
    // Each step halves the angle left around every edge. Take rays at 10 and 12 degrees with a
    // wall ending at 11.3: the middle ray at 11 still matches the near side and becomes pointA,
    // then the one at 11.5 does not and becomes pointB, leaving half a degree. A single step fills
    // just one of the two points, and zero steps fill neither.
    for (int iteration = 0; iteration < edgeResolveIterations; ++iteration) {
        edgeYaws_.clear();
        for (const EdgeSearch& edge : edges_) {
            edgeYaws_.push_back((edge.minAngle + edge.maxAngle) * 0.5f);
        }
        // The middle rays go into `edgeCasts_` because `casts_` is still needed, both for the
        // comparison below and for the outline CastPass builds afterwards.
        ViewCast(edgeYaws_, viewRadius, edgeCasts_);
        for (std::size_t e = 0; e < edges_.size(); ++e) {
            EdgeSearch& edge = edges_[e];
            const ViewCastInfo& minViewCast = casts_[edge.index - 1];
            const ViewCastInfo& newViewCast = edgeCasts_[e];
            const bool edgeDstThresholdExceeded =
                std::fabs(minViewCast.distance - newViewCast.distance) > edgeDstThreshold;
            if (newViewCast.hit == minViewCast.hit && !edgeDstThresholdExceeded) {
                edge.minAngle = newViewCast.angle;
                edge.found.pointA = newViewCast.point;
            } else {
                edge.maxAngle = newViewCast.angle;
                edge.found.pointB = newViewCast.point;
            }
        }
    }
}

namespace {

// The one normal of a flat fan round vertex 0: its faces' cross products
// summed, each weighted by its area, so slivers without area count for
// nothing. Up when the fan has no area at all.
engine::Vector3 FanNormal(const std::vector<engine::Vector3>& vertices) {
    // The list must not be empty, since vertex 0 is read at once; BuildMesh always puts the apex
    // there first.
    engine::Vector3 sum = engine::Vector3::Zero();
    const bool level = vertices[0] == engine::Vector3::Zero() &&
                       std::all_of(vertices.begin(), vertices.end(),
                                   [](const engine::Vector3& v) { return v.y == 0.0f; });
    if (level) {
        // A level fan round the origin, as a level guard's is: of each
        // face's cross product only the y part is not zero, and summing
        // that part alone gives the same numbers.
        for (std::size_t k = 1; k + 1 < vertices.size(); ++k) {
            // For an apex at the origin with outline points (0, 0, 1) and (1, 0, 0) this adds 1 *
            // 1 - 0 * 0 = 1, so a fan swept towards rising yaw faces up.
            sum.y += vertices[k].z * vertices[k + 1].x - vertices[k].x * vertices[k + 1].z;
        }
    } else {
        for (std::size_t k = 1; k + 1 < vertices.size(); ++k) {
            sum += engine::Vector3::Cross(vertices[k] - vertices[0], vertices[k + 1] - vertices[0]);
        }
    }
    return sum.SqrMagnitude() > 0.0f ? sum.Normalized() : engine::Vector3::Up();
}

}  // namespace

// The fan's apex is the object's own origin; the outline follows in the order
// the rays swept, and the fan stays open between the last point and the first.
// Its points all lie level with the object's origin, so every vertex takes
// the fan's one normal.
void FieldOfView::BuildMesh() {
    const engine::Matrix4x4& worldToLocal = transform()->worldToLocalMatrix();
    std::vector<engine::Vector3> vertices;
    vertices.reserve(viewPoints.size() + 1);
    vertices.push_back(engine::Vector3::Zero());
    for (const engine::Vector3& point : viewPoints) {
        // The rays work in world space but a mesh is stored in its object's space, so each point
        // is converted here. The apex needs no conversion: the object's own origin is zero there.
        vertices.push_back(worldToLocal.MultiplyPoint3x4(point));
    }
    // Each triangle joins the apex to two neighbouring outline points, so 901 points make 902
    // vertices and 900 triangles. With no outline at all the count would be -1, which the lower
    // limit turns into an empty mesh.
    const int triangleCount = std::max(static_cast<int>(vertices.size()) - 2, 0);
    std::vector<int> triangles(static_cast<std::size_t>(triangleCount) * 3);
    for (int k = 0; k < triangleCount; ++k) {
        triangles[3 * k] = 0;
        triangles[3 * k + 1] = k + 1;
        triangles[3 * k + 2] = k + 2;
    }
    // The normals have to be worked out before the vertices are moved into the mesh below, which
    // leaves the vector unusable for this.
    std::vector<engine::Vector3> normals(vertices.size(), FanNormal(vertices));
    // The number of outline points changes with the edges found. Clearing first keeps old triangle
    // indices from pointing past a shorter vertex list.
    viewMesh->Clear();
    viewMesh->SetVertices(std::move(vertices));
    viewMesh->SetTriangles(std::move(triangles));
    viewMesh->SetNormals(std::move(normals));
    if (meshcollider) {
        meshcollider->SetSharedMesh(viewMesh);
    }
}

// Every target within the main radius is told on every search, seen or not;
// a target that leaves the radius hears nothing more and keeps its last state.
void FieldOfView::FindVisibleTargets() {
    const engine::Vector3 origin = transform()->position();
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(origin, viewRadius, targetMask);
    // The pause starts after the overlap query, so that query still runs under the scene's own
    // setting and only the rays that follow go without automatic synchronisation.
    const SyncPause pause;
    for (engine::Collider* collider : found) {
        const engine::Transform* target = collider->transform();
        const engine::Vector3 dirToTarget = (target->position() - origin).Normalized();
        bool visible = false;
        // Half the angle counts to each side, so a 90 degree cone takes in targets less than 45
        // degrees off the forward direction. This compares full 3D directions, unlike the level
        // rays of the mesh, so a difference in height adds to the angle.
        if (engine::Vector3::Angle(transform()->forward(), dirToTarget) < viewAngle * 0.5f) {
            const float dstToTarget = engine::Vector3::Distance(origin, target->position());
            // The ray stops at the target's position, so an obstacle behind the target does not
            // hide it.
            visible = !engine::Physics::Raycast(origin, dirToTarget, dstToTarget, obstacleMask);
        } else if (hasPeripheralVision) {
            const float dstToTarget = engine::Vector3::Distance(origin, target->position());
            if (dstToTarget < viewRadiusPeripheralVision) {
                visible = !engine::Physics::Raycast(origin, dirToTarget, dstToTarget, obstacleMask);
            }
        }
        if (auto* hideable = collider->sceneObject()->GetComponent<IHideable>()) {
            if (visible) {
                hideable->OnFOVEnter();
            } else {
                hideable->OnFOVLeave();
            }
        }
    }
}

engine::Routine FieldOfView::FindTargetsWithDelay(float delay) {
    for (;;) {
        // Searching before waiting lets targets hear their state at once instead of after the
        // first delay.
        FindVisibleTargets();
        co_await engine::WaitForSeconds{delay};
    }
}

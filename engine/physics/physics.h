#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/raycast_point.h"

namespace engine {

class Collider;

// Queries and settings of the current world's physics scene, for game code.
// Directions need not be normalised; a zero direction hits nothing. A ray
// that starts inside a collider passes through that collider.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // One ray per direction from one origin, exactly as that many Raycast
    // calls would cast them, but walked through the scene together: several
    // times cheaper for rays that run close together, such as a vision
    // cone's fan. `hits[i]` takes the hit of `directions[i]`; a miss leaves
    // its collider empty. Returns the number of hits.
    static int RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                           std::span<RaycastHit> hits, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same rays, giving only where each one stopped.
    static int RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                           std::span<RaycastPoint> points, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders that touch the ball, in creation order.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // On (the default), every query sees each transform change made before
    // it; off, queries use the poses of the last synchronisation, which saves
    // the work when many queries run between moves.
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool on);
    static void SyncTransforms();

    // Whether queries see trigger colliders unless they say otherwise; on by
    // default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // Which layers produce trigger contacts with each other; all by default.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine

/*
 * Passes each static physics call on to the PhysicsSystem of the current world, which does the
 * casting and holds the settings. The batch casts first check that there is room for their
 * results, and the layer calls go through to the scene's collision matrix.
 */
#include "engine/physics/physics.h"

#include <string>

#include "engine/physics/physics_system.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Looked up on each call, because a reference kept here would go on naming one world's system
// after another became current.
PhysicsSystem& Scene() {
    return World::Current().System<PhysicsSystem>();
}

// Whether a batch of rays has a result slot for every direction.
bool OneSlotEach(std::span<const Vector3> directions, std::size_t slots, const char* what) {
    // Spare slots are fine: 5 directions pass with 8 slots and fail with 4. An empty batch passes
    // even without slots.
    if (slots >= directions.size()) {
        return true;
    }
    Log::Error("Physics.RaycastMany: " + std::to_string(directions.size()) +
               " directions need as many " + what + ", got " + std::to_string(slots));
    return false;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The null pointer stands where the other overload hands over its hit, as this caller wants
    // only the yes or no.
    return Scene().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Scene().Raycast(origin, direction, maxDistance, layerMask, triggers, &hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // The float in third place selects the overload without a hit.
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

int Physics::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                         std::span<RaycastHit> hits, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    // Checked before the scene is asked, so a short span casts no ray and keeps its old contents.
    // The 0 returned then is also what a batch of misses gives; the log tells them apart.
    if (!OneSlotEach(directions, hits.size(), "hits")) {
        return 0;
    }
    return Scene().RaycastMany(origin, directions, maxDistance, layerMask, triggers, hits);
}

int Physics::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                         std::span<RaycastPoint> points, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    if (!OneSlotEach(directions, points.size(), "points")) {
        return 0;
    }
    return Scene().RaycastMany(origin, directions, maxDistance, layerMask, triggers, points);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return Scene().OverlapSphere(position, radius, layerMask, triggers);
}

bool Physics::autoSyncTransforms() {
    return Scene().autoSyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool on) {
    Scene().SetAutoSyncTransforms(on);
}

void Physics::SyncTransforms() {
    // With automatic synchronisation off, call this after moving objects and before the query that
    // should see the moves.
    Scene().SyncTransforms();
}

bool Physics::queriesHitTriggers() {
    return Scene().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool on) {
    Scene().SetQueriesHitTriggers(on);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // In this matrix a set bit lets two layers meet. It governs trigger contacts, while the
    // queries above choose layers by their own layerMask.
    Scene().layerCollisionMatrix().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return Scene().layerCollisionMatrix().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/raycast_point.h"
#include "engine/scene/handle.h"
#include "engine/scene/world_system.h"

namespace engine {

class Collider;
class World;

// The physics scene of a world: every enabled collider of an active object,
// the queries game code runs against them, and the trigger contacts.
//
// At the physics stage of each frame it synchronises the colliders, finds
// every overlapping pair in which at least one collider is a trigger and
// whose layers the matrix lets meet, and dispatches the pairs that ended
// (OnTriggerExit), then the pairs that began (OnTriggerEnter). Pairs go in
// the order of their colliders' instance ids, lower first; each pair calls
// the behaviours of the lower collider's object, then those of the other's,
// each in component order, passing the other collider. Behaviours get the
// calls whether or not they are enabled, so a contact can switch one on.
//
// A collider that is disabled, or whose object is deactivated or destroyed,
// leaves at once and its pairs are dropped without an exit: the exit would
// reach code of an object in the middle of going away, or carry a collider
// that is gone by the next physics stage. Enabled again, it starts afresh and
// a pair that still overlaps enters again.
//
// A frame costs time and memory in proportion to the colliders and their
// trigger pairs; a collider leaving costs the same whatever pairs it has, so
// tearing down a crowd of overlapping triggers is linear in its pairs too.
// A collider whose pose is not finite is out of queries and contacts, with
// one warning, until its pose is finite again.
class PhysicsSystem final : public WorldSystem {
public:
    // Trigger pairs begin once their shapes come this close, so a character
    // standing on the floor is inside a volume lying on the floor whatever
    // the rounding of either makes of their touching.
    static constexpr float kContactOffset = 0.01f;

    explicit PhysicsSystem(World& world);

    // On: every query first synchronises, so it sees each change made before
    // it. Off: queries use the poses of the last synchronisation.
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool on) { autoSyncTransforms_ = on; }
    // Whether queries that ask for the scene's setting see trigger colliders.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    LayerCollisionMatrix& layerCollisionMatrix() { return layerMatrix_; }

    // Brings the physics scene up to date with every collider.
    void SyncTransforms();

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    int RaycastMany(Vector3 origin, std::span<const Vector3> directions, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers, std::span<RaycastHit> hits);
    int RaycastMany(Vector3 origin, std::span<const Vector3> directions, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers,
                    std::span<RaycastPoint> points);
    // By instance id, which is creation order.
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    // Colliders join when enabled on an active object and leave when that ends.
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    // Trigger pairs overlapping as of the last physics stage whose colliders
    // are both still in the scene.
    int contactCount() const;

    void RunStage(FrameStage stage) override;

private:
    // Each side's registration serial tells a pair made before its collider
    // left (and maybe came back) from one made since.
    struct Contact {
        std::int64_t firstKey;
        std::int64_t secondKey;
        Handle<Collider> first;
        Handle<Collider> second;
        std::uint64_t firstSerial;
        std::uint64_t secondSerial;
    };

    bool Current(const Handle<Collider>& collider, std::uint64_t serial) const;
    bool Current(const Contact& contact) const;
    void WarnLeftOut(const Collider& collider) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    // The world's batch of rays into rayHits_; returns the number of hits.
    int CastMany(Vector3 origin, std::span<const Vector3> directions, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers);
    void Synchronise(Collider& collider);
    void UpdateContacts();
    void Dispatch(const Contact& contact, bool enter);
    static void Notify(Collider& self, Collider& other, bool enter);

    PhysicsWorld world_;
    std::vector<Handle<Collider>> colliders_;  // by proxy slot
    std::vector<std::uint64_t> serials_;       // by proxy slot
    std::uint64_t lastSerial_ = 0;
    LayerCollisionMatrix layerMatrix_;
    std::vector<Contact> contacts_;
    std::vector<PhysicsWorld::ProxyPair> pairs_;
    std::vector<PhysicsWorld::ProxyId> found_;
    std::vector<RayHit> rayHits_;
    bool autoSyncTransforms_ = true;
    bool queriesHitTriggers_ = true;
};

}  // namespace engine

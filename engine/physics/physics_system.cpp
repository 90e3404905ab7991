/*
 * Keeps a PhysicsWorld in step with the scene's colliders and turns its answers, given as proxy
 * ids, back into colliders. The slot of a proxy id indexes both colliders_ and serials_, while the
 * synced fields on each collider record what the world was last told, so that synchronising passes
 * on only differences. Queries synchronise first when autoSyncTransforms_ is on. The physics stage
 * synchronises, compares the new trigger pairs with contacts_, and only then runs callbacks.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Keeps the bit pattern, so a mask of -1 selects all 32 layers.
std::uint32_t MaskBits(int layerMask) {
    return static_cast<std::uint32_t>(layerMask);
}

// The first key decides and the second breaks ties: (3, 9) comes before (4, 1) but after (3, 7).
bool KeysBefore(std::int64_t a1, std::int64_t a2, std::int64_t b1, std::int64_t b2) {
    return std::tie(a1, a2) < std::tie(b1, b2);
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) {
    world.SubscribeStage(FrameStage::Physics, *this);
}

// A proxy_ of zero or more marks a collider as registered, which makes a second call do nothing.
void PhysicsSystem::Register(Collider& collider) {
    if (collider.proxy_ >= 0) {
        return;
    }
    const Shape shape = collider.LocalShape();
    const int layer = collider.sceneObject()->layer();
    const PhysicsWorld::ProxyId proxy = world_.Add(shape, collider.WorldPose(), layer,
                                                   collider.isTrigger, collider.GetInstanceID());
    // These fields must match what Add was given, or the next Synchronise would miss a change or
    // repeat work.
    collider.proxy_ = proxy;
    collider.syncedTransformVersion_ = collider.transform()->worldVersion();
    collider.syncedLayer_ = layer;
    collider.syncedTrigger_ = collider.isTrigger;
    collider.syncedShape_ = shape;
    // The world hands out freed slots again, so the arrays grow only for a slot beyond their end:
    // slot 5 makes them six long.
    const int slot = PhysicsWorld::Slot(proxy);
    if (slot >= static_cast<int>(colliders_.size())) {
        colliders_.resize(slot + 1);
        serials_.resize(slot + 1);
    }
    colliders_[slot] = &collider;
    // Each registration takes a new number, even in a reused slot, so contacts made under an
    // earlier one can be told apart.
    serials_[slot] = ++lastSerial_;
    // Synchronise warns only when a collider drops out of queries, so one that starts at a pose
    // that is not finite has to be reported here.
    if (!world_.InQueries(proxy)) {
        WarnLeftOut(collider);
    }
}

// The slot is read from proxy_ before that is reset to -1. The old serial stays in place, since
// Current looks at the handle and proxy_ before it reads a serial.
void PhysicsSystem::Unregister(Collider& collider) {
    if (collider.proxy_ < 0) {
        return;
    }
    world_.Remove(collider.proxy_);
    colliders_[PhysicsWorld::Slot(collider.proxy_)] = nullptr;
    collider.proxy_ = -1;
    collider.syncedShape_ = Shape{};
    // Its pairs stay in the list until the next physics stage, which drops
    // them as no longer current; erasing them here would walk every pair
    // for every collider that leaves.
}

// The collider must still exist, be registered, and be in the same registration as when the
// contact was made. If it registered with serial 5, left and came back with serial 6, a contact
// holding 5 is no longer current. The proxy_ test must come before the lookup, because -1 has no
// slot.
bool PhysicsSystem::Current(const Handle<Collider>& collider, std::uint64_t serial) const {
    const Collider* live = collider.Get();
    return live != nullptr && live->proxy_ >= 0 &&
           serials_[PhysicsWorld::Slot(live->proxy_)] == serial;
}

bool PhysicsSystem::Current(const Contact& contact) const {
    return Current(contact.first, contact.firstSerial) &&
           Current(contact.second, contact.secondSerial);
}

int PhysicsSystem::contactCount() const {
    return static_cast<int>(std::count_if(contacts_.begin(), contacts_.end(),
                                          [this](const Contact& c) { return Current(c); }));
}

void PhysicsSystem::WarnLeftOut(const Collider& collider) const {
    Log::Warning("Physics: the pose of \"" + collider.sceneObject()->name() +
                 "\" is not finite; its collider is left out of queries and trigger contacts "
                 "until it is placed at a finite pose");
}

// Expects a registered collider. The shape is compared as well as the transform version, because
// it can change while the transform stays put.
void PhysicsSystem::Synchronise(Collider& collider) {
    const std::uint64_t version = collider.transform()->worldVersion();
    Shape shape = collider.LocalShape();
    if (version != collider.syncedTransformVersion_ || !(shape == collider.syncedShape_)) {
        // Read before Place, which may change it; the warning then comes once per departure and
        // not on every later move.
        const bool wasInQueries = world_.InQueries(collider.proxy_);
        world_.Place(collider.proxy_, shape, collider.WorldPose());
        if (wasInQueries && !world_.InQueries(collider.proxy_)) {
            WarnLeftOut(collider);
        }
        collider.syncedTransformVersion_ = version;
        collider.syncedShape_ = std::move(shape);
    }
    const int layer = collider.sceneObject()->layer();
    if (layer != collider.syncedLayer_) {
        world_.SetLayer(collider.proxy_, layer);
        collider.syncedLayer_ = layer;
    }
    if (collider.isTrigger != collider.syncedTrigger_) {
        world_.SetTrigger(collider.proxy_, collider.isTrigger);
        collider.syncedTrigger_ = collider.isTrigger;
    }
}

// Handles of freed slots give null and are skipped. The tree is updated once, after all colliders
// have been placed.
void PhysicsSystem::SyncTransforms() {
    for (const Handle<Collider>& collider : colliders_) {
        if (Collider* live = collider.Get()) {
            Synchronise(*live);
        }
    }
    world_.UpdateTree();
}

// UseGlobal follows the scene's setting; of the other values, only Collide lets triggers through.
bool PhysicsSystem::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::UseGlobal
               ? queriesHitTriggers_
               : triggers == QueryTriggerInteraction::Collide;
}

// A caller that needs only a yes or no may pass a null hit. On a miss, hit is left as it was.
bool PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                            QueryTriggerInteraction triggers, RaycastHit* hit) {
    if (autoSyncTransforms_) {
        SyncTransforms();
    }
    RayHit found;
    if (!world_.Raycast(origin, direction, maxDistance, MaskBits(layerMask), HitsTriggers(triggers),
                        found)) {
        return false;
    }
    if (hit != nullptr) {
        hit->collider = colliders_[PhysicsWorld::Slot(found.proxy)];
        hit->point = found.point;
        hit->normal = found.normal;
        hit->distance = found.distance;
    }
    return true;
}

// rayHits_ is a buffer shared by all batches, so its contents must be copied out before the next
// call.
int PhysicsSystem::CastMany(Vector3 origin, std::span<const Vector3> directions, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) {
    if (autoSyncTransforms_) {
        SyncTransforms();
    }
    rayHits_.resize(directions.size());
    return world_.RaycastMany(origin, directions, maxDistance, MaskBits(layerMask),
                              HitsTriggers(triggers), rayHits_);
}

// The span hits needs at least one entry per direction, as the loop writes to each of them. A ray
// that met nothing has a negative proxy and gets an empty collider handle.
int PhysicsSystem::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                               std::span<RaycastHit> hits) {
    const int found = CastMany(origin, directions, maxDistance, layerMask, triggers);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const RayHit& ray = rayHits_[i];
        hits[i].collider =
            ray.proxy >= 0 ? colliders_[PhysicsWorld::Slot(ray.proxy)] : Handle<Collider>();
        hits[i].point = ray.point;
        hits[i].normal = ray.normal;
        hits[i].distance = ray.distance;
    }
    return found;
}

// Skips the collider lookup, and so suits callers that need only positions; points needs one entry
// per direction.
int PhysicsSystem::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                               std::span<RaycastPoint> points) {
    const int found = CastMany(origin, directions, maxDistance, layerMask, triggers);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const RayHit& ray = rayHits_[i];
        points[i].point = ray.point;
        points[i].distance = ray.distance;
        points[i].hit = ray.proxy >= 0;
    }
    return found;
}

// The order comes from the world, which sorts by key, and Register passes the instance id as that
// key. The pointers are plain ones and do not keep track of a collider destroyed later.
std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 position, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    if (autoSyncTransforms_) {
        SyncTransforms();
    }
    world_.OverlapSphere(position, radius, MaskBits(layerMask), HitsTriggers(triggers), found_);
    std::vector<Collider*> result;
    result.reserve(found_.size());
    for (const PhysicsWorld::ProxyId proxy : found_) {
        result.push_back(colliders_[PhysicsWorld::Slot(proxy)].Get());
    }
    return result;
}

void PhysicsSystem::RunStage(FrameStage stage) {
    if (stage == FrameStage::Physics) {
        SyncTransforms();
        UpdateContacts();
    }
}

// The pairs are gathered first and dispatched after, against a snapshot, so
// callbacks that move, enable or destroy colliders change the next frame's
// pairs, not this frame's walk.
//
// Both lists are sorted by keys, so one merge walk finds the pairs that ended
// and began; they are kept as positions in the lists, not as copies.
void PhysicsSystem::UpdateContacts() {
    // Removing stale contacts first keeps them from being counted as exits below. erase_if
    // preserves order, so the list stays sorted for the merge.
    std::erase_if(contacts_, [this](const Contact& contact) { return !Current(contact); });
    world_.FindTriggerPairs(layerMatrix_, kContactOffset, pairs_);
    std::vector<Contact> current;
    current.reserve(pairs_.size());
    for (const PhysicsWorld::ProxyPair& pair : pairs_) {
        const int first = PhysicsWorld::Slot(pair.first);
        const int second = PhysicsWorld::Slot(pair.second);
        // The ids were found a moment ago, so Key has a value for each. The pairs arrive sorted
        // with the lower key first, which is the order the merge relies on.
        current.push_back({*world_.Key(pair.first), *world_.Key(pair.second), colliders_[first],
                           colliders_[second], serials_[first], serials_[second]});
    }
    const auto before = [](const Contact& a, const Contact& b) {
        return KeysBefore(a.firstKey, a.secondKey, b.firstKey, b.secondKey);
    };
    std::vector<std::size_t> exits;
    std::vector<std::size_t> enters;
    std::size_t old = 0;
    std::size_t now = 0;
    // Pairs found in both lists are still touching and get no call. With old pairs (1,2), (1,5)
    // and new pairs (1,2), (3,4), the first match advances both, (1,5) sorts before (3,4) and
    // becomes an exit, and (3,4) is left as an enter.
    while (old < contacts_.size() || now < current.size()) {
        if (now == current.size() ||
            (old < contacts_.size() && before(contacts_[old], current[now]))) {
            exits.push_back(old++);
        } else if (old == contacts_.size() || before(current[now], contacts_[old])) {
            enters.push_back(now++);
        } else {
            ++old;
            ++now;
        }
    }
    // The new list is in place before any callback runs, and the old one stays alive for the
    // exits. Unregister does not shrink contacts_, so the enter positions stay valid while
    // callbacks remove colliders.
    const std::vector<Contact> previous = std::exchange(contacts_, std::move(current));
    for (const std::size_t exit : exits) {
        Dispatch(previous[exit], false);
    }
    for (const std::size_t enter : enters) {
        Dispatch(contacts_[enter], true);
    }
}

void PhysicsSystem::Dispatch(const Contact& contact, bool enter) {
    // A collider that an earlier callback took out of the scene has had its
    // pairs dropped; its remaining calls are dropped with them.
    if (Current(contact)) {
        Notify(*contact.first, *contact.second, enter);
    }
    // Asked again, because the callbacks just run may have taken either collider out.
    if (Current(contact)) {
        Notify(*contact.second, *contact.first, enter);
    }
}

// The behaviours are gathered as handles first, since a callback may add or destroy components.
// Both handles are resolved before each call: a destroyed receiver is passed over, and once the
// other collider is gone the remaining receivers get nothing.
void PhysicsSystem::Notify(Collider& self, Collider& other, bool enter) {
    std::vector<Handle<Behaviour>> receivers;
    for (Behaviour* behaviour : self.GetComponents<Behaviour>()) {
        receivers.emplace_back(behaviour);
    }
    const Handle<Collider> otherHandle(&other);
    for (const Handle<Behaviour>& receiver : receivers) {
        Behaviour* live = receiver.Get();
        Collider* otherLive = otherHandle.Get();
        if (live == nullptr || otherLive == nullptr) {
            continue;
        }
        if (enter) {
            live->OnTriggerEnter(*otherLive);
        } else {
            live->OnTriggerExit(*otherLive);
        }
    }
}

}  // namespace engine

#include "engine/physics/physics_system.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

std::uint32_t MaskBits(int layerMask) {
    return static_cast<std::uint32_t>(layerMask);
}

bool KeysBefore(std::int64_t a1, std::int64_t a2, std::int64_t b1, std::int64_t b2) {
    return std::tie(a1, a2) < std::tie(b1, b2);
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) {
    world.SubscribeStage(FrameStage::Physics, *this);
}

void PhysicsSystem::Register(Collider& collider) {
    if (collider.proxy_ >= 0) {
        return;
    }
    const Shape shape = collider.LocalShape();
    const int layer = collider.sceneObject()->layer();
    const PhysicsWorld::ProxyId proxy = world_.Add(shape, collider.WorldPose(), layer,
                                                   collider.isTrigger, collider.GetInstanceID());
    collider.proxy_ = proxy;
    collider.syncedTransformVersion_ = collider.transform()->worldVersion();
    collider.syncedLayer_ = layer;
    collider.syncedTrigger_ = collider.isTrigger;
    collider.syncedShape_ = shape;
    const int slot = PhysicsWorld::Slot(proxy);
    if (slot >= static_cast<int>(colliders_.size())) {
        colliders_.resize(slot + 1);
    }
    colliders_[slot] = &collider;
}

void PhysicsSystem::Unregister(Collider& collider) {
    if (collider.proxy_ < 0) {
        return;
    }
    world_.Remove(collider.proxy_);
    colliders_[PhysicsWorld::Slot(collider.proxy_)] = nullptr;
    collider.proxy_ = -1;
    collider.syncedShape_ = Shape{};
    const std::int64_t key = collider.GetInstanceID();
    std::erase_if(contacts_, [key](const Contact& contact) {
        return contact.firstKey == key || contact.secondKey == key;
    });
}

void PhysicsSystem::Synchronise(Collider& collider) {
    const std::uint64_t version = collider.transform()->worldVersion();
    Shape shape = collider.LocalShape();
    if (version != collider.syncedTransformVersion_ || !(shape == collider.syncedShape_)) {
        world_.Place(collider.proxy_, shape, collider.WorldPose());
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

void PhysicsSystem::SyncTransforms() {
    for (const Handle<Collider>& collider : colliders_) {
        if (Collider* live = collider.Get()) {
            Synchronise(*live);
        }
    }
    world_.UpdateTree();
}

bool PhysicsSystem::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::UseGlobal
               ? queriesHitTriggers_
               : triggers == QueryTriggerInteraction::Collide;
}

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

int PhysicsSystem::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                               std::span<RaycastHit> hits) {
    if (autoSyncTransforms_) {
        SyncTransforms();
    }
    rayHits_.resize(directions.size());
    const int found = world_.RaycastMany(origin, directions, maxDistance, MaskBits(layerMask),
                                         HitsTriggers(triggers), rayHits_);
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
void PhysicsSystem::UpdateContacts() {
    world_.FindTriggerPairs(layerMatrix_, kContactOffset, pairs_);
    std::vector<Contact> current;
    current.reserve(pairs_.size());
    for (const PhysicsWorld::ProxyPair& pair : pairs_) {
        current.push_back({*world_.Key(pair.first), *world_.Key(pair.second),
                           colliders_[PhysicsWorld::Slot(pair.first)],
                           colliders_[PhysicsWorld::Slot(pair.second)]});
    }
    const auto before = [](const Contact& a, const Contact& b) {
        return KeysBefore(a.firstKey, a.secondKey, b.firstKey, b.secondKey);
    };
    std::vector<Contact> exits;
    std::set_difference(contacts_.begin(), contacts_.end(), current.begin(), current.end(),
                        std::back_inserter(exits), before);
    std::vector<Contact> enters;
    std::set_difference(current.begin(), current.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(enters), before);
    contacts_ = std::move(current);
    for (const Contact& contact : exits) {
        Dispatch(contact, false);
    }
    for (const Contact& contact : enters) {
        Dispatch(contact, true);
    }
}

bool PhysicsSystem::InScene(const Handle<Collider>& collider) const {
    const Collider* live = collider.Get();
    return live != nullptr && live->proxy_ >= 0;
}

void PhysicsSystem::Dispatch(const Contact& contact, bool enter) {
    // A collider that an earlier callback took out of the scene has had its
    // pairs dropped; its remaining calls are dropped with them.
    if (InScene(contact.first) && InScene(contact.second)) {
        Notify(*contact.first, *contact.second, enter);
    }
    if (InScene(contact.first) && InScene(contact.second)) {
        Notify(*contact.second, *contact.first, enter);
    }
}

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

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/physics/detail/shape_overlap.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

std::uint32_t LayerBit(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < LayerCollisionMatrix::kLayerCount,
                  "a shape's layer is 0..31");
    return std::uint32_t{1} << layer;
}

bool IsFinite(const Aabb& box) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(box.min[axis]) || !std::isfinite(box.max[axis])) {
            return false;
        }
    }
    return true;
}

}  // namespace

PhysicsWorld::ProxyId PhysicsWorld::Add(const Shape& shape, const Pose& pose, int layer,
                                        bool isTrigger, std::int64_t key) {
    int slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Proxy& proxy = proxies_[slot];
    proxy.placed = PlacedShape(shape, pose);
    proxy.inQueries = IsFinite(proxy.placed.Bounds());
    proxy.key = key;
    proxy.layer = layer;
    proxy.layerBit = LayerBit(layer);
    proxy.isTrigger = isTrigger;
    proxy.treeItem = -1;
    proxy.alive = true;
    ++count_;
    treeStale_ = true;
    return MakeId(slot, proxy.generation);
}

bool PhysicsWorld::Contains(ProxyId id) const {
    const int slot = Slot(id);
    return id >= 0 && slot < static_cast<int>(proxies_.size()) && proxies_[slot].alive &&
           MakeId(slot, proxies_[slot].generation) == id;
}

const PhysicsWorld::Proxy* PhysicsWorld::Accept(ProxyId id, const char* operation) const {
    if (!Contains(id)) {
        Log::Error(std::string("PhysicsWorld.") + operation + ": shape " + std::to_string(id) +
                   " is not in this world (removed, or never added)");
        return nullptr;
    }
    return &proxies_[Slot(id)];
}

PhysicsWorld::Proxy* PhysicsWorld::Accept(ProxyId id, const char* operation) {
    return const_cast<Proxy*>(std::as_const(*this).Accept(id, operation));
}

bool PhysicsWorld::Remove(ProxyId id) {
    Proxy* proxy = Accept(id, "Remove");
    if (proxy == nullptr) {
        return false;
    }
    const std::uint32_t generation = (proxy->generation + 1) & kGenerationMask;
    *proxy = Proxy{};
    proxy->generation = generation;
    freeSlots_.push_back(Slot(id));
    --count_;
    treeStale_ = true;
    return true;
}

const PlacedShape* PhysicsWorld::Placed(ProxyId id) const {
    const Proxy* proxy = Accept(id, "Placed");
    return proxy != nullptr ? &proxy->placed : nullptr;
}

std::optional<std::int64_t> PhysicsWorld::Key(ProxyId id) const {
    const Proxy* proxy = Accept(id, "Key");
    return proxy != nullptr ? std::optional(proxy->key) : std::nullopt;
}

bool PhysicsWorld::Place(ProxyId id, const Shape& shape, const Pose& pose) {
    Proxy* proxy = Accept(id, "Place");
    if (proxy == nullptr) {
        return false;
    }
    proxy->placed = PlacedShape(shape, pose);
    const bool inQueries = IsFinite(proxy->placed.Bounds());
    if (inQueries != proxy->inQueries) {
        proxy->inQueries = inQueries;
        treeStale_ = true;
    } else if (!treeStale_ && proxy->treeItem >= 0) {
        tree_.Refit(proxy->treeItem, proxy->placed.Bounds());
    }
    return true;
}

bool PhysicsWorld::SetLayer(ProxyId id, int layer) {
    Proxy* proxy = Accept(id, "SetLayer");
    if (proxy == nullptr) {
        return false;
    }
    proxy->layer = layer;
    proxy->layerBit = LayerBit(layer);
    return true;
}

bool PhysicsWorld::SetTrigger(ProxyId id, bool isTrigger) {
    Proxy* proxy = Accept(id, "SetTrigger");
    if (proxy == nullptr) {
        return false;
    }
    proxy->isTrigger = isTrigger;
    return true;
}

void PhysicsWorld::RebuildTree() {
    treeProxies_.clear();
    std::vector<Aabb> bounds;
    bounds.reserve(count_);
    for (int slot = 0; slot < static_cast<int>(proxies_.size()); ++slot) {
        Proxy& proxy = proxies_[slot];
        proxy.treeItem = -1;
        if (proxy.alive && proxy.inQueries) {
            proxy.treeItem = static_cast<int>(treeProxies_.size());
            treeProxies_.push_back(MakeId(slot, proxy.generation));
            bounds.push_back(proxy.placed.Bounds());
        }
    }
    tree_.Build(bounds, kShapesPerLeaf);
    treeStale_ = false;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers, RayHit& hit) {
    const float sqrLength = direction.SqrMagnitude();
    if (!(sqrLength > 0.0f && sqrLength < std::numeric_limits<float>::infinity()) ||
        !(maxDistance >= 0.0f)) {
        return false;
    }
    UpdateTree();
    const float length = std::sqrt(sqrLength);
    const Vector3 unit = direction * (1.0f / length);
    const BvhRay ray(origin, direction, length);
    float best = maxDistance;
    ProxyId bestId = -1;
    Vector3 bestNormal;
    tree_.Raycast(ray, best, [&](int item, float& tMax) {
        const ProxyId id = treeProxies_[item];
        const Proxy& proxy = Held(id);
        if (!Accepts(proxy, layerMask, hitTriggers)) {
            return;
        }
        float distance = 0.0f;
        Vector3 normal;
        if (!proxy.placed.Raycast(ray, unit, tMax, distance, normal)) {
            return;
        }
        if (Replaces(proxy, distance, tMax, bestId)) {
            tMax = distance;
            bestId = id;
            bestNormal = normal;
        }
    });
    if (bestId < 0) {
        return false;
    }
    hit.proxy = bestId;
    hit.distance = best;
    hit.point = origin + unit * best;
    hit.normal = bestNormal;
    return true;
}

int PhysicsWorld::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                              float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                              std::span<RayHit> hits) {
    ENGINE_ASSERT(hits.size() >= directions.size(), "one hit slot per direction");
    constexpr int kPacket = Bvh::kPacketSize;
    UpdateTree();
    int found = 0;
    std::vector<BvhRay> rays;
    rays.reserve(kPacket);
    for (std::size_t first = 0; first < directions.size(); first += kPacket) {
        // The packet holds the usable rays of this stretch; `slot` says
        // which direction each one came from.
        rays.clear();
        int slot[kPacket];
        Vector3 units[kPacket];
        float best[kPacket];
        ProxyId bestId[kPacket];
        Vector3 bestNormal[kPacket];
        for (std::size_t i = first; i < std::min(first + kPacket, directions.size()); ++i) {
            hits[i] = RayHit{};
            const Vector3 direction = directions[i];
            const float sqrLength = direction.SqrMagnitude();
            if (!(sqrLength > 0.0f && sqrLength < std::numeric_limits<float>::infinity()) ||
                !(maxDistance >= 0.0f)) {
                continue;
            }
            const float length = std::sqrt(sqrLength);
            const int ray = static_cast<int>(rays.size());
            slot[ray] = static_cast<int>(i);
            units[ray] = direction * (1.0f / length);
            best[ray] = maxDistance;
            bestId[ray] = -1;
            rays.emplace_back(origin, direction, length);
        }
        const int count = static_cast<int>(rays.size());
        const auto testItem = [&](int item, int firstRay, int rayCount) {
            const ProxyId id = treeProxies_[item];
            const Proxy& proxy = Held(id);
            if (!Accepts(proxy, layerMask, hitTriggers)) {
                return;
            }
            for (int ray = firstRay; ray < firstRay + rayCount; ++ray) {
                float distance = 0.0f;
                Vector3 normal;
                if (!proxy.placed.Raycast(rays[ray], units[ray], best[ray], distance, normal)) {
                    continue;
                }
                if (Replaces(proxy, distance, best[ray], bestId[ray])) {
                    best[ray] = distance;
                    bestId[ray] = id;
                    bestNormal[ray] = normal;
                }
            }
        };
        tree_.RaycastPacket(rays, std::span<float>(best, count), testItem);
        for (int ray = 0; ray < count; ++ray) {
            if (bestId[ray] >= 0) {
                RayHit& hit = hits[slot[ray]];
                hit.proxy = bestId[ray];
                hit.distance = best[ray];
                hit.point = origin + units[ray] * best[ray];
                hit.normal = bestNormal[ray];
                ++found;
            }
        }
    }
    return found;
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                 bool hitTriggers, std::vector<ProxyId>& result) {
    result.clear();
    if (!(radius >= 0.0f)) {
        return;
    }
    UpdateTree();
    const Aabb box = Aabb::Around(center, {radius, radius, radius});
    tree_.Query(box, [&](int item) {
        const ProxyId id = treeProxies_[item];
        const Proxy& proxy = Held(id);
        if (Accepts(proxy, layerMask, hitTriggers) &&
            ShapeOverlapsSphere(proxy.placed, center, radius)) {
            result.push_back(id);
        }
        return true;
    });
    std::sort(result.begin(), result.end(),
              [&](ProxyId a, ProxyId b) { return Held(a).key < Held(b).key; });
}

void PhysicsWorld::FindTriggerPairs(const LayerCollisionMatrix& matrix, float contactOffset,
                                    std::vector<ProxyPair>& result) {
    result.clear();
    UpdateTree();
    for (int slot = 0; slot < static_cast<int>(proxies_.size()); ++slot) {
        const Proxy& trigger = proxies_[slot];
        if (!trigger.alive || !trigger.isTrigger || !trigger.inQueries) {
            continue;
        }
        const ProxyId id = MakeId(slot, trigger.generation);
        Aabb reach = trigger.placed.Bounds();
        reach.Inflate(contactOffset);
        tree_.Query(reach, [&](int item) {
            const ProxyId otherId = treeProxies_[item];
            const Proxy& other = Held(otherId);
            // A pair of triggers is taken once, from the one with the lower key.
            const bool seenFromOther = other.isTrigger && other.key < trigger.key;
            if (otherId != id && !seenFromOther && matrix.CanMeet(trigger.layer, other.layer) &&
                ShapesOverlap(trigger.placed, other.placed, contactOffset)) {
                result.push_back(trigger.key < other.key ? ProxyPair{id, otherId}
                                                         : ProxyPair{otherId, id});
            }
            return true;
        });
    }
    std::sort(result.begin(), result.end(), [&](const ProxyPair& a, const ProxyPair& b) {
        const std::int64_t a1 = Held(a.first).key;
        const std::int64_t b1 = Held(b.first).key;
        return a1 != b1 ? a1 < b1 : Held(a.second).key < Held(b.second).key;
    });
}

}  // namespace engine

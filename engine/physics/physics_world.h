#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/bvh.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/placed_shape.h"
#include "engine/physics/pose.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/shape.h"

namespace engine {

// Shapes at poses, each on a layer and maybe a trigger, under one hierarchy;
// usable without any scene. Every shape carries a caller's key that orders
// results where several are returned or two hits tie, so the order never
// depends on how the tree happens to be built.
//
// Adding or removing shapes marks the tree for a rebuild at the next query;
// moving or reshaping one refits it in place, and the tree is rebuilt only
// once refits have loosened it too far.
class PhysicsWorld {
public:
    using ProxyId = int;

    struct ProxyPair {
        ProxyId first;  // the lower key
        ProxyId second;
        bool operator==(const ProxyPair&) const = default;
    };

    ProxyId Add(const Shape& shape, const Pose& pose, int layer, bool isTrigger, std::int64_t key);
    void Remove(ProxyId id);
    void Place(ProxyId id, const Shape& shape, const Pose& pose);
    void SetLayer(ProxyId id, int layer);
    void SetTrigger(ProxyId id, bool isTrigger);

    bool Contains(ProxyId id) const;
    // False while the shape's bounds are not finite (a pose overflowed or
    // turned NaN): such a shape meets nothing until it is placed finitely.
    bool InQueries(ProxyId id) const { return proxies_[id].inQueries; }
    int Count() const { return count_; }
    const PlacedShape& Placed(ProxyId id) const { return proxies_[id].placed; }
    std::int64_t Key(ProxyId id) const { return proxies_[id].key; }

    // First shape on a layer of `layerMask` that the ray meets within
    // `maxDistance`; shapes holding the origin are passed through. A zero
    // direction or a negative distance hits nothing.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                 bool hitTriggers, RayHit& hit);

    // One Raycast per direction from a shared origin, with the same results,
    // cast in packets that walk the tree together; much cheaper for rays
    // that run close together, such as a vision cone's fan. `hits[i]` takes the hit
    // of `directions[i]`; a miss leaves its proxy at -1. Returns the number
    // of hits.
    int RaycastMany(Vector3 origin, std::span<const Vector3> directions, float maxDistance,
                    std::uint32_t layerMask, bool hitTriggers, std::span<RayHit> hits);

    // Shapes on a layer of `layerMask` that meet the ball, by key. Replaces
    // the contents of `result`.
    void OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask, bool hitTriggers,
                       std::vector<ProxyId>& result);

    // Pairs in which at least one shape is a trigger, whose layers `matrix`
    // lets meet, and that overlap or come within `contactOffset` of each
    // other, ordered by their keys. Replaces the contents of `result`.
    void FindTriggerPairs(const LayerCollisionMatrix& matrix, float contactOffset,
                          std::vector<ProxyPair>& result);

    // Brings the tree up to date now instead of at the next query.
    void UpdateTree() {
        if (treeStale_ || tree_.IsDegraded()) {
            RebuildTree();
        }
    }

private:
    static constexpr int kShapesPerLeaf = 2;

    struct Proxy {
        PlacedShape placed;
        std::int64_t key = 0;
        std::uint32_t layerBit = 0;
        int layer = 0;
        int treeItem = -1;
        bool isTrigger = false;
        bool inQueries = false;
        bool alive = false;
    };

    void RebuildTree();

    // Whether a hit on `proxy` at `distance` beats the best so far: nearer,
    // or as near with a lower key. Candidates never lie beyond `best`.
    bool Replaces(const Proxy& proxy, float distance, float best, ProxyId bestId) const {
        return bestId < 0 || distance < best || proxy.key < proxies_[bestId].key;
    }

    bool Accepts(const Proxy& proxy, std::uint32_t layerMask, bool hitTriggers) const {
        return (proxy.layerBit & layerMask) != 0 && (hitTriggers || !proxy.isTrigger);
    }

    std::vector<Proxy> proxies_;
    std::vector<ProxyId> freeIds_;
    std::vector<ProxyId> treeProxies_;
    Bvh tree_;
    bool treeStale_ = false;
    int count_ = 0;
};

}  // namespace engine

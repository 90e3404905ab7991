#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/detail/bvh.h"
#include "engine/physics/detail/ray_fan.h"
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
//
// An id names a slot and the generation of that slot when the shape was
// added. Removing a shape ages its slot, so an id kept past its shape's
// removal is refused by every operation that takes one, even once a new
// shape reuses the slot; a refusal logs an error and changes nothing.
class PhysicsWorld {
public:
    // Never negative for a shape; kNoProxy means none.
    using ProxyId = std::int64_t;
    static constexpr ProxyId kNoProxy = -1;

    // Slots are dense from 0, so callers can keep side tables by slot.
    static int Slot(ProxyId id) { return static_cast<int>(id & kSlotMask); }

    struct ProxyPair {
        ProxyId first;  // the lower key
        ProxyId second;
        bool operator==(const ProxyPair&) const = default;
    };

    ProxyId Add(const Shape& shape, const Pose& pose, int layer, bool isTrigger, std::int64_t key);
    // Each returns whether the id was accepted.
    bool Remove(ProxyId id);
    bool Place(ProxyId id, const Shape& shape, const Pose& pose);
    bool SetLayer(ProxyId id, int layer);
    bool SetTrigger(ProxyId id, bool isTrigger);

    // Whether the id names a shape the world holds now; silent.
    bool Contains(ProxyId id) const;
    // False while the shape's bounds are not finite (a pose overflowed or
    // turned NaN): such a shape meets nothing until it is placed finitely.
    bool InQueries(ProxyId id) const { return Contains(id) && Held(id).inQueries; }
    int Count() const { return count_; }
    // Null, or no key, for an id that is refused.
    const PlacedShape* Placed(ProxyId id) const;
    std::optional<std::int64_t> Key(ProxyId id) const;

    // First shape on a layer of `layerMask` that the ray meets within
    // `maxDistance`; shapes holding the origin are passed through. A zero
    // direction or a negative distance hits nothing.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                 bool hitTriggers, RayHit& hit);

    // One Raycast per direction from a shared origin, with the same results;
    // much cheaper for rays that run close together, such as a vision
    // cone's fan. Level directions (y == 0) in order of yaw, spanning at
    // most a turn, are swept by angle over the shapes around the origin;
    // any others are cast in packets that walk the tree together. `hits[i]`
    // takes the hit of `directions[i]`; a miss leaves its proxy at -1. An
    // origin that is not finite hits nothing. Returns the number of hits.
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
    static constexpr ProxyId kSlotMask = 0xffffffff;
    static constexpr int kGenerationShift = 32;
    // Keeps ids non-negative however often a slot is reused.
    static constexpr std::uint32_t kGenerationMask = 0x7fffffff;

    struct Proxy {
        PlacedShape placed;
        std::int64_t key = 0;
        std::uint32_t layerBit = 0;
        std::uint32_t generation = 0;
        int layer = 0;
        int treeItem = -1;
        bool isTrigger = false;
        bool inQueries = false;
        bool alive = false;
    };

    static ProxyId MakeId(int slot, std::uint32_t generation) {
        return (static_cast<ProxyId>(generation) << kGenerationShift) | slot;
    }
    // The id's proxy, or null (with an error naming `operation`) if refused.
    Proxy* Accept(ProxyId id, const char* operation);
    const Proxy* Accept(ProxyId id, const char* operation) const;
    // For ids the world handed out itself and still holds.
    const Proxy& Held(ProxyId id) const { return proxies_[Slot(id)]; }

    void RebuildTree();

    // A shape a fan reaches: the distance of its bounds, padded for
    // rounding, from the fan's origin, and the rays facing them.
    struct FanShape {
        ProxyId id;
        float nearest;
        int runCount;
        RayFan::Run runs[3];
    };

    // RaycastMany's sweep of a fan (RayFan): the shapes the fan reaches,
    // nearest first, each tested against the rays that face it and have
    // found nothing nearer yet. False, with nothing done, for rays or a
    // distance it does not take.
    bool RaycastFan(Vector3 origin, std::span<const Vector3> directions, float maxDistance,
                    std::uint32_t layerMask, bool hitTriggers, std::span<RayHit> hits, int& found);
    // The shapes the fan may meet, each with the rays facing it, into
    // fanShapes_ nearest first.
    void GatherFanShapes(Vector3 origin, float maxDistance, std::uint32_t layerMask,
                         bool hitTriggers);
    // Tests one shape against the rays facing it that are not done yet.
    void SweepFanShape(const FanShape& shape);

    // Whether a hit on `proxy` at `distance` beats the best so far: nearer,
    // or as near with a lower key. Candidates never lie beyond `best`.
    bool Replaces(const Proxy& proxy, float distance, float best, ProxyId bestId) const {
        return bestId < 0 || distance < best || proxy.key < Held(bestId).key;
    }

    bool Accepts(const Proxy& proxy, std::uint32_t layerMask, bool hitTriggers) const {
        return (proxy.layerBit & layerMask) != 0 && (hitTriggers || !proxy.isTrigger);
    }

    std::vector<Proxy> proxies_;
    std::vector<int> freeSlots_;
    std::vector<ProxyId> treeProxies_;
    Bvh tree_;
    // Kept between fans so that a fan allocates nothing once warmed up.
    RayFan fan_;
    std::vector<FanShape> fanShapes_;
    bool treeStale_ = false;
    int count_ = 0;
};

}  // namespace engine

/*
 * Holds placed shapes in reusable slots and answers ray, sphere and trigger pair queries through a
 * bounding volume tree. An id joins a slot with a generation, so the id of a removed shape is
 * refused after its slot is taken again. Adding, removing, or moving a shape between finite and
 * not finite bounds marks the tree stale; other moves refit it in place. Queries update the tree
 * first, let it pick candidates, filter those by layer and trigger, and leave the decision to the
 * exact shape test. treeProxies_ leads from a tree item back to an id and is only valid for the
 * tree it was built with.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/physics/detail/ray_lanes.h"
#include "engine/physics/detail/shape_overlap.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Lanes of a packet whose rays the world box `box` may stop within their
// `maxDistance`: the slab test of PlacedShape::RaycastWorldBox, four rays at
// a time. The operands of each min and max are those of std::min and
// std::max swapped, which makes the vector forms pick exactly what the
// scalar ones pick, so no hit is ever filtered out; the scalar test still
// decides each lane it lets through.
int WorldBoxCandidates(const Aabb& box, Vector3 origin, const float* invX, const float* invY,
                       const float* invZ, const float* maxDistance, int count) {
    // Bit i stands for ray i.
    int lanes = 0;
#if defined(__SSE2__)
    const __m128 minX = _mm_set1_ps(box.min.x - origin.x);
    const __m128 minY = _mm_set1_ps(box.min.y - origin.y);
    const __m128 minZ = _mm_set1_ps(box.min.z - origin.z);
    const __m128 maxX = _mm_set1_ps(box.max.x - origin.x);
    const __m128 maxY = _mm_set1_ps(box.max.y - origin.y);
    const __m128 maxZ = _mm_set1_ps(box.max.z - origin.z);
    // Each step loads four lanes even when fewer are left, so the arrays must be aligned to 16
    // bytes and readable up to the next multiple of four. With a count of 6, the second step reads
    // lanes 4 to 7.
    for (int first = 0; first < count; first += 4) {
        const __m128 ix = _mm_load_ps(invX + first);
        const __m128 iy = _mm_load_ps(invY + first);
        const __m128 iz = _mm_load_ps(invZ + first);
        const __m128 x1 = _mm_mul_ps(minX, ix);
        const __m128 x2 = _mm_mul_ps(maxX, ix);
        const __m128 y1 = _mm_mul_ps(minY, iy);
        const __m128 y2 = _mm_mul_ps(maxY, iy);
        const __m128 z1 = _mm_mul_ps(minZ, iz);
        const __m128 z2 = _mm_mul_ps(maxZ, iz);
        // A ray is inside the box while it is inside all three slabs, so it enters at the latest
        // slab entry and leaves at the earliest slab exit or its own limit. Slabs of 2..4, 1..5
        // and 0..3 give enter 2 and exit 3, a hit under a limit of 10; a limit of 1 pulls exit
        // down to 1 and rules the box out.
        const __m128 enter =
            _mm_max_ps(_mm_min_ps(z2, z1), _mm_max_ps(_mm_min_ps(y2, y1), _mm_min_ps(x2, x1)));
        const __m128 exit =
            _mm_min_ps(_mm_min_ps(_mm_load_ps(maxDistance + first), _mm_max_ps(z2, z1)),
                       _mm_min_ps(_mm_max_ps(y2, y1), _mm_max_ps(x2, x1)));
        // A negative enter means the ray starts inside the box or the box lies behind it, and
        // neither counts as met.
        const __m128 met =
            _mm_and_ps(_mm_cmpge_ps(enter, _mm_setzero_ps()), _mm_cmple_ps(enter, exit));
        // The mask of a group is four bits, shifted to the place of its first ray: the second
        // group fills bits 4 to 7.
        lanes |= _mm_movemask_ps(met) << first;
    }
#else
    for (int ray = 0; ray < count; ++ray) {
        const float x1 = (box.min.x - origin.x) * invX[ray];
        const float x2 = (box.max.x - origin.x) * invX[ray];
        const float y1 = (box.min.y - origin.y) * invY[ray];
        const float y2 = (box.max.y - origin.y) * invY[ray];
        const float z1 = (box.min.z - origin.z) * invZ[ray];
        const float z2 = (box.max.z - origin.z) * invZ[ray];
        const float enter =
            std::max(std::max(std::min(x1, x2), std::min(y1, y2)), std::min(z1, z2));
        const float exit = std::min(std::min(std::max(x1, x2), std::max(y1, y2)),
                                    std::min(std::max(z1, z2), maxDistance[ray]));
        lanes |= enter >= 0.0f && enter <= exit ? 1 << ray : 0;
    }
#endif
    // Drops the lanes beyond count: for 6 rays the mask is 63, which clears bits 6 and 7. The
    // shift needs a count below 32.
    return lanes & ((1 << count) - 1);
}

// The lane arrays below are walked four floats at a time, and lane masks
// are ints.
static_assert(Bvh::kPacketSize % 4 == 0 && Bvh::kPacketSize < 32);

// Layer 3 gives 8. The shifted value is unsigned, so layer 31 can use the top bit.
std::uint32_t LayerBit(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < LayerCollisionMatrix::kLayerCount,
                  "a shape's layer is 0..31");
    return std::uint32_t{1} << layer;
}

// One infinite or NaN corner value is enough to keep a shape out of the tree.
bool IsFinite(const Aabb& box) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(box.min[axis]) || !std::isfinite(box.max[axis])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Takes the most recently freed slot before growing the list. A reused slot carries the generation
// that Remove advanced, so the new id differs from the one last given out for that slot.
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
    // A shape with bounds that are not finite still gets an id and can be moved; it only stays out
    // of the tree until Place gives it finite bounds.
    proxy.inQueries = IsFinite(proxy.placed.Bounds());
    proxy.key = key;
    proxy.layer = layer;
    proxy.layerBit = LayerBit(layer);
    proxy.isTrigger = isTrigger;
    // There is no tree item until the rebuild that treeStale_ asks for.
    proxy.treeItem = -1;
    proxy.alive = true;
    ++count_;
    treeStale_ = true;
    return MakeId(slot, proxy.generation);
}

// The bounds tests come before the lookup, so a negative or too large id is simply absent.
// Comparing the whole id also checks the generation: after slot 5 is freed and reused, the earlier
// id for slot 5 no longer matches.
bool PhysicsWorld::Contains(ProxyId id) const {
    const int slot = Slot(id);
    return id >= 0 && slot < static_cast<int>(proxies_.size()) && proxies_[slot].alive &&
           MakeId(slot, proxies_[slot].generation) == id;
}

// A stale id is logged with the name of the operation and becomes null, which callers turn into a
// false or empty result.
const PhysicsWorld::Proxy* PhysicsWorld::Accept(ProxyId id, const char* operation) const {
    if (!Contains(id)) {
        Log::Error(std::string("PhysicsWorld.") + operation + ": shape " + std::to_string(id) +
                   " is not in this world (removed, or never added)");
        return nullptr;
    }
    return &proxies_[Slot(id)];
}

// Shares the const lookup; casting const away is allowed because this object is not const here.
PhysicsWorld::Proxy* PhysicsWorld::Accept(ProxyId id, const char* operation) {
    return const_cast<Proxy*>(std::as_const(*this).Accept(id, operation));
}

bool PhysicsWorld::Remove(ProxyId id) {
    Proxy* proxy = Accept(id, "Remove");
    if (proxy == nullptr) {
        return false;
    }
    // Worked out before the reset below wipes the slot, then put back, because the count has to
    // outlive the shape. The mask makes it wrap within the bits an id has for it.
    const std::uint32_t generation = (proxy->generation + 1) & kGenerationMask;
    *proxy = Proxy{};
    proxy->generation = generation;
    freeSlots_.push_back(Slot(id));
    --count_;
    treeStale_ = true;
    return true;
}

// The result points into the world's own storage, so read it before changing the world again.
const PlacedShape* PhysicsWorld::Placed(ProxyId id) const {
    const Proxy* proxy = Accept(id, "Placed");
    return proxy != nullptr ? &proxy->placed : nullptr;
}

std::optional<std::int64_t> PhysicsWorld::Key(ProxyId id) const {
    const Proxy* proxy = Accept(id, "Key");
    return proxy != nullptr ? std::optional(proxy->key) : std::nullopt;
}

// Replaces shape and pose together, then does the least the tree needs: a rebuild, a refit, or
// nothing.
bool PhysicsWorld::Place(ProxyId id, const Shape& shape, const Pose& pose) {
    Proxy* proxy = Accept(id, "Place");
    if (proxy == nullptr) {
        return false;
    }
    proxy->placed = PlacedShape(shape, pose);
    const bool inQueries = IsFinite(proxy->placed.Bounds());
    // Crossing between finite and not finite changes which shapes belong in the tree, and a refit
    // can only adjust an item already there.
    if (inQueries != proxy->inQueries) {
        proxy->inQueries = inQueries;
        treeStale_ = true;
    } else if (!treeStale_ && proxy->treeItem >= 0) {
        // Skipped while the tree is stale, since the coming rebuild reads the new bounds anyway.
        tree_.Refit(proxy->treeItem, proxy->placed.Bounds());
    }
    return true;
}

// The tree holds only bounds, so a new layer does not make it stale. layer and layerBit describe
// the same thing and must change together.
bool PhysicsWorld::SetLayer(ProxyId id, int layer) {
    Proxy* proxy = Accept(id, "SetLayer");
    if (proxy == nullptr) {
        return false;
    }
    proxy->layer = layer;
    proxy->layerBit = LayerBit(layer);
    return true;
}

// Triggers are filtered while a query runs, so the tree stays valid here too.
bool PhysicsWorld::SetTrigger(ProxyId id, bool isTrigger) {
    Proxy* proxy = Accept(id, "SetTrigger");
    if (proxy == nullptr) {
        return false;
    }
    proxy->isTrigger = isTrigger;
    return true;
}

// The position of a shape in bounds and in treeProxies_ is its tree item, so both lists must grow
// together. If slots 0 and 2 are in use and slot 1 is free, slot 2 becomes item 1. Each slot is
// first reset to -1, which clears the item of a shape that is now left out.
void PhysicsWorld::RebuildTree() {
    treeProxies_.clear();
    std::vector<Aabb> bounds;
    // An upper limit, as shapes that are not finite are counted but not added.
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

// Finds the nearest accepted hit within maxDistance. On a miss, hit is not written.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers, RayHit& hit) {
    const float sqrLength = direction.SqrMagnitude();
    // Both tests are negated so that NaN fails them as well. A zero direction has no unit vector,
    // and one whose squared length overflows to infinity could not be scaled to one. An infinite
    // maxDistance is allowed.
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
    // Lowering tMax shortens the ray for the rest of the walk, and the final value comes back in
    // best as the distance of the hit.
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

// Casts many rays from one origin and returns how many hit. The batch is first offered to
// RaycastFan; if that declines, directions are taken a packet at a time and walk the tree
// together, each ray keeping its own limit and best hit.
int PhysicsWorld::RaycastMany(Vector3 origin, std::span<const Vector3> directions,
                              float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                              std::span<RayHit> hits) {
    ENGINE_ASSERT(hits.size() >= directions.size(), "one hit slot per direction");
    // Rays from a point that is not finite (a guard walked far out of range)
    // meet nothing, as shapes out of range are left out of queries; the
    // packets could not even tell that their rays share such an origin.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
        std::fill_n(hits.begin(), directions.size(), RayHit{});
        return 0;
    }
    constexpr int kPacket = Bvh::kPacketSize;
    UpdateTree();
    int found = 0;
    // True means the whole batch has been answered, with the number of hits in found.
    if (RaycastFan(origin, directions, maxDistance, layerMask, hitTriggers, hits, found)) {
        return found;
    }
    std::vector<BvhRay> rays;
    rays.reserve(kPacket);
    // Per packet: the usable rays of a stretch, with `slot` saying which
    // direction each one came from. The reciprocals and limits are also
    // kept lane by lane for the vector box test. The arrays live across
    // packets, so clearing them is paid once: lanes past a packet's rays
    // hold whatever an earlier packet left and are masked off.
    int slot[kPacket];
    Vector3 units[kPacket];
    alignas(16) float invX[kPacket] = {};
    alignas(16) float invY[kPacket] = {};
    alignas(16) float invZ[kPacket] = {};
    alignas(16) float best[kPacket] = {};
    ProxyId bestId[kPacket];
    Vector3 bestNormal[kPacket];
    alignas(16) float sqrLengths[kPacket];
    alignas(16) float unitScales[kPacket];
    alignas(16) float inverses[3][kPacket];
    for (std::size_t first = 0; first < directions.size(); first += kPacket) {
        rays.clear();
        const std::size_t end = std::min(first + kPacket, directions.size());
        // Fills one lane per direction, unusable ones included; the loop below picks out those
        // that can be cast.
        PrepareRayLanes(directions.subspan(first, end - first),
                        {sqrLengths, unitScales, {inverses[0], inverses[1], inverses[2]}});
        for (std::size_t i = first; i < end; ++i) {
            // Field by field: a whole RayHit{} written through the stack
            // stalls on reading it back.
            hits[i].proxy = -1;
            hits[i].point = Vector3::Zero();
            hits[i].normal = Vector3::Zero();
            hits[i].distance = 0.0f;
            const std::size_t lane = i - first;
            const float sqrLength = sqrLengths[lane];
            // The same conditions as for a single ray. The entry was cleared just above, so a
            // skipped direction reads as a miss.
            if (!(sqrLength > 0.0f && sqrLength < std::numeric_limits<float>::infinity()) ||
                !(maxDistance >= 0.0f)) {
                continue;
            }
            // Usable rays are packed without gaps. If direction 1 of the first packet is zero,
            // direction 2 sits in lane 2 but becomes ray 1, and slot[1] is 2. From here on, ray
            // indexes the packed arrays and lane only the prepared ones.
            const int ray = static_cast<int>(rays.size());
            slot[ray] = static_cast<int>(i);
            units[ray] = directions[i] * unitScales[lane];
            best[ray] = maxDistance;
            bestId[ray] = -1;
            BvhRay& made = rays.emplace_back();
            made.origin = origin;
            made.invDirection = {inverses[0][lane], inverses[1][lane], inverses[2][lane]};
            invX[ray] = made.invDirection.x;
            invY[ray] = made.invDirection.y;
            invZ[ray] = made.invDirection.z;
        }
        const int count = static_cast<int>(rays.size());
        // The exact test for one ray. A lower best[ray] also tightens the box filter and later
        // shape tests for that ray.
        const auto testRay = [&](const Proxy& proxy, ProxyId id, int ray) {
            float distance = 0.0f;
            Vector3 normal;
            if (proxy.placed.Raycast(rays[ray], units[ray], best[ray], distance, normal) &&
                Replaces(proxy, distance, best[ray], bestId[ray])) {
                best[ray] = distance;
                bestId[ray] = id;
                bestNormal[ray] = normal;
            }
        };
        // The tree passes an item with a run of neighbouring rays, so layer and trigger are
        // checked once for the whole run.
        const auto testItem = [&](int item, int firstRay, int rayCount) {
            const ProxyId id = treeProxies_[item];
            const Proxy& proxy = Held(id);
            if (!Accepts(proxy, layerMask, hitTriggers)) {
                return;
            }
            // The vector filter works on world axes, so only shapes that are boxes in world space
            // can use it; others test each ray of the run.
            if (!proxy.placed.IsWorldBox()) {
                for (int ray = firstRay; ray < firstRay + rayCount; ++ray) {
                    testRay(proxy, id, ray);
                }
                return;
            }
            // The filter covers the whole packet, and the second mask keeps the run: firstRay 2
            // and rayCount 3 give 7 << 2, or 28, which is rays 2, 3 and 4.
            const int lanes =
                WorldBoxCandidates(proxy.placed.Bounds(), origin, invX, invY, invZ, best, count) &
                (((1 << rayCount) - 1) << firstRay);
            // Visits the set bits from the lowest up. For lanes 20, ctz gives ray 2, clearing that
            // bit leaves 16, and the next is ray 4.
            for (int left = lanes; left != 0; left &= left - 1) {
                testRay(proxy, id, __builtin_ctz(left));
            }
        };
        // The span covers the same limits that testRay lowers, so the walk works with the
        // shortened rays.
        tree_.RaycastPacket(rays, std::span<float>(best, count), testItem);
        for (int ray = 0; ray < count; ++ray) {
            if (bestId[ray] >= 0) {
                // slot leads back to the caller's direction, since rays were packed.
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

// The result is emptied before the radius is checked, so a negative or NaN radius gives an empty
// list; a radius of zero is accepted.
void PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                 bool hitTriggers, std::vector<ProxyId>& result) {
    result.clear();
    if (!(radius >= 0.0f)) {
        return;
    }
    UpdateTree();
    // The box reaches further than the sphere at its corners: with radius 2, a corner lies about
    // 3.46 from the centre. That is why each candidate still needs the exact test.
    const Aabb box = Aabb::Around(center, {radius, radius, radius});
    tree_.Query(box, [&](int item) {
        const ProxyId id = treeProxies_[item];
        const Proxy& proxy = Held(id);
        if (Accepts(proxy, layerMask, hitTriggers) &&
            ShapeOverlapsSphere(proxy.placed, center, radius)) {
            result.push_back(id);
        }
        // Returning true carries the query on to the next candidate.
        return true;
    });
    // Sorting by key keeps the layout of the tree from showing in the order of the result.
    std::sort(result.begin(), result.end(),
              [&](ProxyId a, ProxyId b) { return Held(a).key < Held(b).key; });
}

// Starts only from triggers, so a pair without one is never looked at. Each trigger asks the tree
// for its neighbours, and the pairs are sorted at the end.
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
        // The exact test accepts shapes that are contactOffset apart, so the search box has to
        // grow by as much or the tree could leave such pairs out.
        reach.Inflate(contactOffset);
        tree_.Query(reach, [&](int item) {
            const ProxyId otherId = treeProxies_[item];
            const Proxy& other = Held(otherId);
            // A pair of triggers is taken once, from the one with the lower key.
            const bool seenFromOther = other.isTrigger && other.key < trigger.key;
            // The tree also finds the trigger itself, which the id test removes. For triggers with
            // keys 4 and 9, the walk from 9 skips 4 and the walk from 4 takes 9. The cheap tests
            // run before the costly shape test.
            if (otherId != id && !seenFromOther && matrix.CanMeet(trigger.layer, other.layer) &&
                ShapesOverlap(trigger.placed, other.placed, contactOffset)) {
                // The lower key goes first whichever side started the search, so the same two
                // shapes give the same pair in every frame.
                result.push_back(trigger.key < other.key ? ProxyPair{id, otherId}
                                                         : ProxyPair{otherId, id});
            }
            return true;
        });
    }
    // Ordered by first key, then second. PhysicsSystem::UpdateContacts depends on this order when
    // it merges the pairs with those of the previous stage.
    std::sort(result.begin(), result.end(), [&](const ProxyPair& a, const ProxyPair& b) {
        const std::int64_t a1 = Held(a.first).key;
        const std::int64_t b1 = Held(b.first).key;
        return a1 != b1 ? a1 < b1 : Held(a.second).key < Held(b.second).key;
    });
}

}  // namespace engine

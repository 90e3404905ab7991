// The sweep RaycastMany takes for a fan of level rays.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Bounds are padded by this much of the scene's scale, the origin's
// coordinates plus the reach, which covers the rounding of every slab test
// and distance in the reach many times over.
constexpr float kRoundingSlack = 1e-5f;

float Padding(Vector3 origin, float maxDistance) {
    const float scale = std::max({std::fabs(origin.x), std::fabs(origin.y), std::fabs(origin.z)});
    return kRoundingSlack * (1.0f + scale + maxDistance);
}

// From `from` to the nearest point of the box's footprint in x and z.
float FootprintDistance(const Aabb& box, Vector3 from) {
    const float dx = std::max({box.min.x - from.x, from.x - box.max.x, 0.0f});
    const float dz = std::max({box.min.z - from.z, from.z - box.max.z, 0.0f});
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

bool PhysicsWorld::RaycastFan(Vector3 origin, std::span<const Vector3> directions,
                              float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                              std::span<RayHit> hits, int& found) {
    if (!(maxDistance >= 0.0f && maxDistance < std::numeric_limits<float>::infinity()) ||
        !fan_.Assign(origin, directions, maxDistance)) {
        return false;
    }
    GatherFanShapes(origin, maxDistance, layerMask, hitTriggers);
    for (const FanShape& shape : fanShapes_) {
        SweepFanShape(shape);
    }
    found = fan_.WriteHits(hits);
    return true;
}

void PhysicsWorld::GatherFanShapes(Vector3 origin, float maxDistance, std::uint32_t layerMask,
                                   bool hitTriggers) {
    const float padding = Padding(origin, maxDistance);
    Aabb reach = Aabb::Around(origin, {maxDistance, 0.0f, maxDistance});
    reach.Inflate(padding);
    fanShapes_.clear();
    tree_.Query(reach, [&](int item) {
        const ProxyId id = treeProxies_[item];
        const Proxy& proxy = Held(id);
        if (!Accepts(proxy, layerMask, hitTriggers)) {
            return true;
        }
        Aabb box = proxy.placed.Bounds();
        box.Inflate(padding);
        // Level rays stay at the origin's height.
        if (!(box.min.y <= origin.y && origin.y <= box.max.y)) {
            return true;
        }
        const float nearest = FootprintDistance(box, origin);
        if (nearest > maxDistance) {
            return true;
        }
        FanShape& shape = fanShapes_.emplace_back();
        shape.id = id;
        shape.nearest = nearest;
        shape.runCount = fan_.RaysFacing(box, shape.runs);
        if (shape.runCount == 0) {
            fanShapes_.pop_back();
        }
        return true;
    });
    // Near shapes first: the hits they give keep the rays from testing the
    // shapes behind them.
    std::sort(fanShapes_.begin(), fanShapes_.end(),
              [](const FanShape& a, const FanShape& b) { return a.nearest < b.nearest; });
}

void PhysicsWorld::SweepFanShape(const FanShape& shape) {
    const Proxy& proxy = Held(shape.id);
    const PlacedShape& placed = proxy.placed;
    // A single cast tests a shape only for the rays that meet its bounds in
    // the tree; a world box's own test is that slab test.
    const bool boundsFirst = !placed.IsWorldBox();
    for (int run = 0; run < shape.runCount; ++run) {
        const auto [first, end] = shape.runs[run];
        const int firstGroup = first / 4;
        const int lastGroup = (end - 1) / 4;
        for (int group = fan_.NextOpenGroup(firstGroup); group <= lastGroup;
             group = fan_.NextOpenGroup(group + 1)) {
            int lanes = fan_.RaysReaching(group, shape.nearest);
            // The shapes still to come lie no nearer than this one.
            if (lanes == 0) {
                fan_.CloseGroup(group);
                continue;
            }
            if (group == firstGroup) {
                lanes &= 0xf << (first % 4);
            }
            if (group == lastGroup) {
                lanes &= 0xf >> (3 - (end - 1) % 4);
            }
            if (lanes != 0 && boundsFirst) {
                lanes &= fan_.RaysMeeting(placed.Bounds(), group);
            }
            if (lanes == 0) {
                continue;
            }
            RayQuadHits hits;
            const int met = placed.RaycastQuad(fan_.Quad(group), lanes, hits);
            if (met == 0) {
                continue;
            }
            // A hit as near as the best so far goes to the lower key.
            for (int tied = fan_.TakeNearer(group, met, hits, shape.id); tied != 0;
                 tied &= tied - 1) {
                const int lane = __builtin_ctz(tied);
                const int i = 4 * group + lane;
                if (Replaces(proxy, hits.distance[lane], fan_.Best(i), fan_.BestId(i))) {
                    fan_.Take(group, lane, hits, shape.id);
                }
            }
        }
    }
}

}  // namespace engine

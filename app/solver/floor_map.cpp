/*
 * Turns a level's floor into a grid and answers route questions over it. Of measures the ground
 * boxes, tests every grid point for room and the steps between open neighbours for walls, then has
 * LabelRegions group the connected points. Path snaps both ends to the grid, runs Search between
 * them and straightens the result with CutCorners. SetGoal spreads distances from one goal over
 * the same steps, and DistanceToGoal reads them, so it gives nothing until SetGoal has run. The
 * per-point arrays share one index, column plus row times columns_.
 */
#include "app/solver/floor_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/common/scene_constants.h"
#include "game/flow/level.h"
#include "game/hazards/door.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kWallMask = SceneConstants::Layers::WallMask;
constexpr int kGroundMask = SceneConstants::Layers::GroundMask;
// Path drawing tests a route's steps at the height of the route line.
constexpr float kLineHeight = 0.1f;
// The height a standing character is tested for room at, halfway up a wall.
constexpr float kBodyHeight = 0.5f;
// How far from the grid a point may be and still join it.
constexpr float kSnapReach = 1.5f;

// A move to a neighbouring grid point; length counts in grid spacings, so it is multiplied by
// kSpacing to give a floor distance.
struct Step {
    int column;
    int row;
    float length;
};
constexpr float kDiagonal = 1.41421356f;
// The position in this table is the bit number in steps_, so the order must be the same when bits
// are set and when they are read. Eight entries just fill the std::uint8_t kept per point.
constexpr Step kSteps[8] = {{1, 0, 1.0f},       {-1, 0, 1.0f},      {0, 1, 1.0f},
                            {0, -1, 1.0f},      {1, 1, kDiagonal},  {1, -1, kDiagonal},
                            {-1, 1, kDiagonal}, {-1, -1, kDiagonal}};

Vector3 OnFloor(Vector2 point, float height) {
    return {point.x, height, point.y};
}

// The floor's extent on x and z: every box on the ground layer of the level.
std::optional<engine::Bounds> FloorBounds(const Level& level) {
    std::optional<engine::Bounds> floor;
    for (const engine::BoxCollider* box : level.GetComponentsInChildren<engine::BoxCollider>()) {
        if ((kGroundMask & (1 << box->sceneObject()->layer())) == 0) {
            continue;
        }
        const Vector3 half = box->size * 0.5f;
        // The three bits of corner choose the sign on x, y and z: 5 is binary 101, giving +x, -y,
        // +z. All eight corners are transformed, so a rotated box is still wholly enclosed.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 local(box->center.x + ((corner & 1) ? half.x : -half.x),
                                box->center.y + ((corner & 2) ? half.y : -half.y),
                                box->center.z + ((corner & 4) ? half.z : -half.z));
            const Vector3 world = box->transform()->localToWorldMatrix().MultiplyPoint3x4(local);
            if (floor) {
                floor->Encapsulate(world);
            } else {
                // The first corner starts the bounds at zero size; starting from a default box
                // instead could pull in a place the floor never touches.
                floor = engine::Bounds{world, Vector3()};
            }
        }
    }
    return floor;
}

// The downward ray covers heights 10 to -10, so ground outside that range does not count as floor.
// The sphere of radius 0.3 centred at 0.5 spans heights 0.2 to 0.8, and a wall collider touching
// it rules the point out.
bool Standable(Vector2 point) {
    const bool overFloor =
        engine::Physics::Raycast(OnFloor(point, 10.0f), Vector3(0.0f, -1.0f, 0.0f), 20.0f,
                                 kGroundMask, engine::QueryTriggerInteraction::Ignore);
    return overFloor &&
           engine::Physics::OverlapSphere(OnFloor(point, kBodyHeight), FloorMap::kClearance,
                                          kWallMask, engine::QueryTriggerInteraction::Ignore)
               .empty();
}

// The straight way and two beside it, a clearance apart: a cut corner
// keeps its distance from the wall it passes.
bool ClearWithRoom(Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float length = along.Magnitude();
    // Two equal points have no direction, and the division by length below would fail.
    if (length <= 0.0f) {
        return true;
    }
    // Turning the step a quarter and dividing by its length gives a unit sideways vector, scaled
    // to 0.27. From (0, 0) to (2, 0) the side is (0, 0.27), so the three rays run at 0.27, 0 and
    // -0.27.
    const Vector2 side = Vector2(-along.y, along.x) * (FloorMap::kClearance * 0.9f / length);
    return !FloorMap::CrossesWall(from, to) && !FloorMap::CrossesWall(from + side, to + side) &&
           !FloorMap::CrossesWall(from - side, to - side);
}

}  // namespace

FloorMap FloorMap::Of(const Level& level) {
    FloorMap map;
    const std::optional<engine::Bounds> floor = FloorBounds(level);
    // Without a ground box the map stays empty with no columns or rows: Cell and Snap then find
    // nothing, so Path is empty and RegionOf gives -1.
    if (!floor) {
        return map;
    }
    // Doors are mapped open: their panels leave the physics scene while the
    // grid is tested, and come back as they were.
    std::vector<engine::Collider*> doorPanels;
    for (const Door* door : level.GetComponentsInChildren<Door>()) {
        for (engine::Collider* panel : door->GetComponentsInChildren<engine::Collider>()) {
            // Only panels that are enabled now are switched off and remembered, so one that was
            // already disabled is not enabled by the restoring loop.
            if (panel->enabled() && (kWallMask & (1 << panel->sceneObject()->layer())) != 0) {
                panel->SetEnabled(false);
                doorPanels.push_back(panel);
            }
        }
    }
    const Vector3 low = floor->min();
    const Vector3 size = floor->size();
    // Points sit in the middle of their cells, half a spacing in from the floor's low edge. The y
    // of origin_ holds the world's z.
    map.origin_ = {low.x + kSpacing / 2.0f, low.z + kSpacing / 2.0f};
    // The cast drops a partial last cell: a floor 10.1 wide gives 40.4, so 40 columns. At least
    // one column and one row are kept for a very narrow floor.
    map.columns_ = std::max(1, static_cast<int>(size.x / kSpacing));
    map.rows_ = std::max(1, static_cast<int>(size.z / kSpacing));
    const std::size_t count = static_cast<std::size_t>(map.columns_) * map.rows_;
    map.open_.assign(count, false);
    map.steps_.assign(count, 0);
    // The whole grid is tested for room before any step is, because the next pass looks at
    // neighbours in later rows and columns too.
    for (int row = 0; row < map.rows_; ++row) {
        for (int column = 0; column < map.columns_; ++column) {
            const int node = map.NodeAt(column, row);
            map.open_[node] = Standable(map.PointAt(node));
        }
    }
    for (int row = 0; row < map.rows_; ++row) {
        for (int column = 0; column < map.columns_; ++column) {
            const int node = map.NodeAt(column, row);
            if (!map.open_[node]) {
                continue;
            }
            for (int s = 0; s < 8; ++s) {
                const int c = column + kSteps[s].column;
                const int r = row + kSteps[s].row;
                if (c < 0 || r < 0 || c >= map.columns_ || r >= map.rows_ ||
                    !map.open_[map.NodeAt(c, r)]) {
                    continue;
                }
                // Each direction is tested by its own ray and stored in its own bit, so a step can
                // be open one way and closed the other. A clear step for s = 3 sets the value 8.
                if (!CrossesWall(map.PointAt(node), map.PointAt(map.NodeAt(c, r)))) {
                    map.steps_[node] |= static_cast<std::uint8_t>(1u << s);
                }
            }
        }
    }
    // The panels return only after both passes, since the step rays must miss them as well.
    // LabelRegions reads just the stored grid, so it can run afterwards.
    for (engine::Collider* panel : doorPanels) {
        panel->SetEnabled(true);
    }
    map.LabelRegions();
    return map;
}

// Flood fill: each open point without a label starts a new region, and everything reachable from
// it through steps_ gets the same label. Labels run from 0 and index regions_; points that are not
// open keep -1.
void FloorMap::LabelRegions() {
    region_.assign(open_.size(), -1);
    for (int start = 0; start < static_cast<int>(open_.size()); ++start) {
        if (!open_[start] || region_[start] >= 0) {
            continue;
        }
        const int label = static_cast<int>(regions_.size());
        regions_.emplace_back();
        std::vector<int> pending = {start};
        // A point is labelled when it is pushed, not when it is popped, so it enters the stack
        // once even if several neighbours lead to it.
        region_[start] = label;
        while (!pending.empty()) {
            const int node = pending.back();
            pending.pop_back();
            regions_[label].push_back(node);
            for (int s = 0; s < 8; ++s) {
                if ((steps_[node] & (1u << s)) == 0) {
                    continue;
                }
                // No range check is needed, as Of sets bits only for neighbours inside the grid.
                // With 40 columns the step (1, -1) moves the index by 1 - 40 = -39.
                const int next = node + kSteps[s].column + kSteps[s].row * columns_;
                if (region_[next] < 0) {
                    region_[next] = label;
                    pending.push_back(next);
                }
            }
        }
        // The stack visits points in an irregular order; sorting leaves each region in ascending
        // index order.
        std::sort(regions_[label].begin(), regions_[label].end());
    }
}

// Undoes NodeAt: with 40 columns, node 83 is column 3, row 2, which lies (0.75, 0.5) from origin_.
// It needs a map with columns, since it divides by columns_.
Vector2 FloorMap::PointAt(int node) const {
    const int column = node % columns_;
    const int row = node / columns_;
    return {origin_.x + static_cast<float>(column) * kSpacing,
            origin_.y + static_cast<float>(row) * kSpacing};
}

std::size_t FloorMap::pointCount() const {
    return open_.size();
}

// Rounds to the nearest grid point and gives nothing outside the grid. The point found need not be
// open, which DistanceToGoal allows for.
std::optional<int> FloorMap::Cell(Vector2 point) const {
    const int column = static_cast<int>(std::lround((point.x - origin_.x) / kSpacing));
    const int row = static_cast<int>(std::lround((point.y - origin_.y) / kSpacing));
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return std::nullopt;
    }
    return NodeAt(column, row);
}

std::optional<int> FloorMap::Snap(Vector2 point, Way way) const {
    // 1.5 / 0.25 gives a reach of 6, so a square of 13 by 13 points is scanned; the distance test
    // below trims it to a circle.
    const int reach = static_cast<int>(std::ceil(kSnapReach / kSpacing));
    const int centreColumn = static_cast<int>(std::lround((point.x - origin_.x) / kSpacing));
    const int centreRow = static_cast<int>(std::lround((point.y - origin_.y) / kSpacing));
    std::vector<std::pair<float, int>> near;
    for (int row = centreRow - reach; row <= centreRow + reach; ++row) {
        for (int column = centreColumn - reach; column <= centreColumn + reach; ++column) {
            if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
                continue;
            }
            const int node = NodeAt(column, row);
            const float distance = Vector2::Distance(PointAt(node), point);
            if (open_[node] && distance <= kSnapReach) {
                near.emplace_back(distance, node);
            }
        }
    }
    // Nearest first, with the lower index winning a tie. The rays below then stop at the first
    // candidate whose way is clear.
    std::sort(near.begin(), near.end());
    for (const auto& [distance, node] : near) {
        // The ray's starting end matters, so it is cast in the direction the route will be walked.
        const bool crosses = way == Way::From ? CrossesWall(point, PointAt(node))
                                              : CrossesWall(PointAt(node), point);
        if (!crosses) {
            return node;
        }
    }
    return std::nullopt;
}

int FloorMap::RegionOf(Vector2 point) const {
    const std::optional<int> node = Snap(point, Way::From);
    return node ? region_[*node] : -1;
}

// The span looks into regions_ and is valid only while this map lives. A region of -1, as RegionOf
// gives for no region, yields an empty span.
std::span<const int> FloorMap::PointsOf(int region) const {
    if (region < 0 || region >= static_cast<int>(regions_.size())) {
        return {};
    }
    return regions_[region];
}

// A* search: the frontier is ordered by cost so far plus the straight distance to the goal. That
// estimate does not exceed the length of the steps still needed, so the search can stop when the
// goal is popped. The result runs from start to goal with both included, or is empty when no steps
// join them.
std::vector<int> FloorMap::Search(int from, int to) const {
    const Vector2 goal = PointAt(to);
    const auto estimate = [&](int node) { return Vector2::Distance(PointAt(node), goal); };
    std::vector<float> cost(open_.size(), std::numeric_limits<float>::infinity());
    std::vector<int> came(open_.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    cost[from] = 0.0f;
    frontier.emplace(estimate(from), from);
    while (!frontier.empty()) {
        const auto [guess, node] = frontier.top();
        frontier.pop();
        if (node == to) {
            break;
        }
        // A cheaper way to a point adds a second entry and leaves the old one queued. Taking the
        // estimate off recovers the entry's cost; if it is above the best known, the entry is
        // outdated. The small margin absorbs float rounding from adding and subtracting the
        // estimate.
        if (guess - estimate(node) > cost[node] + 1.0e-4f) {
            continue;
        }
        for (int s = 0; s < 8; ++s) {
            if ((steps_[node] & (1u << s)) == 0) {
                continue;
            }
            const int next = node + kSteps[s].column + kSteps[s].row * columns_;
            const float through = cost[node] + kSteps[s].length * kSpacing;
            if (through < cost[next]) {
                cost[next] = through;
                came[next] = node;
                frontier.emplace(through + estimate(next), next);
            }
        }
    }
    std::vector<int> path;
    if (came[to] < 0 && from != to) {
        return path;
    }
    for (int node = to; node >= 0; node = came[node]) {
        path.push_back(node);
        if (node == from) {
            break;
        }
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Vector2> FloorMap::Path(Vector2 from, Vector2 to) const {
    const std::optional<int> start = Snap(from, Way::From);
    // A point no grid point reaches straight (one inside a collider) is
    // walked up to, as near as the grid gets.
    const std::optional<int> reaching = Snap(to, Way::To);
    const std::optional<int> end = reaching ? reaching : Snap(to, Way::From);
    // Differing regions mean no route, which is settled here without a search. The two null checks
    // must come first, as the region lookup dereferences both.
    if (!start || !end || region_[*start] != region_[*end]) {
        return {};
    }
    std::vector<Vector2> points = {from};
    for (const int node : Search(*start, *end)) {
        points.push_back(PointAt(node));
    }
    if (reaching) {
        points.push_back(to);
    }
    return CutCorners(points);
}

// From each kept point, goes forward while the next point is still clear to reach, and keeps the
// last that was. If point 0 clears 2 and 3 but not 4, the result holds 0 and 3 and goes on from 3.
// The following point is accepted untested, so the loop always advances. The list must not be
// empty; Path puts its start in first.
std::vector<Vector2> FloorMap::CutCorners(const std::vector<Vector2>& points) const {
    std::vector<Vector2> cut = {points.front()};
    std::size_t at = 0;
    while (at + 1 < points.size()) {
        std::size_t reach = at + 1;
        while (reach + 1 < points.size() && ClearWithRoom(points[at], points[reach + 1])) {
            ++reach;
        }
        cut.push_back(points[reach]);
        at = reach;
    }
    return cut;
}

void FloorMap::SetGoal(Vector2 goal) {
    // Distances from an earlier goal are wiped before the new one is snapped, so a goal that
    // cannot be placed leaves every point unreachable.
    toGoal_.assign(open_.size(), std::numeric_limits<float>::infinity());
    const std::optional<int> reaching = Snap(goal, Way::To);
    const std::optional<int> end = reaching ? reaching : Snap(goal, Way::From);
    if (!end) {
        return;
    }
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    // Spreading begins with the straight leg between the goal and its grid point, so stored
    // distances include it.
    toGoal_[*end] = Vector2::Distance(PointAt(*end), goal);
    frontier.emplace(toGoal_[*end], *end);
    while (!frontier.empty()) {
        const auto [cost, node] = frontier.top();
        frontier.pop();
        // An exact comparison is enough here, unlike in Search: the queued cost is the same float
        // that was written to toGoal_, with no estimate mixed in.
        if (cost > toGoal_[node]) {
            continue;
        }
        for (int s = 0; s < 8; ++s) {
            if ((steps_[node] & (1u << s)) == 0) {
                continue;
            }
            const int next = node + kSteps[s].column + kSteps[s].row * columns_;
            const float through = cost + kSteps[s].length * kSpacing;
            if (through < toGoal_[next]) {
                toGoal_[next] = through;
                frontier.emplace(through, next);
            }
        }
    }
}

std::optional<float> FloorMap::DistanceToGoal(Vector2 from) const {
    const std::optional<int> node = Cell(from);
    if (!node || toGoal_.empty()) {
        return std::nullopt;
    }
    // The cell under the point may stand too close to a wall to be on the
    // grid; its nearest open neighbour stands in for it.
    float best = std::numeric_limits<float>::infinity();
    const int column = *node % columns_;
    const int row = *node / columns_;
    for (int r = std::max(0, row - 2); r <= std::min(rows_ - 1, row + 2); ++r) {
        for (int c = std::max(0, column - 2); c <= std::min(columns_ - 1, column + 2); ++c) {
            const int near = NodeAt(c, r);
            // Picks the least total, not the nearest point: 4.0 on the grid plus 0.3 across beats
            // 4.25 plus 0.1. Points that are closed or cut off hold infinity and cannot win.
            best = std::min(best, toGoal_[near] + Vector2::Distance(PointAt(near), from));
        }
    }
    if (!std::isfinite(best)) {
        return std::nullopt;
    }
    return best;
}

bool FloorMap::CrossesWall(Vector2 from, Vector2 to) {
    const Vector3 origin = OnFloor(from, kLineHeight);
    const Vector3 step = OnFloor(to, kLineHeight) - origin;
    const float length = step.Magnitude();
    // The ray ends at the far point, so a wall beyond it does not count. From (0, 0) to (3, 4) the
    // length is 5 and the direction (0.6, 0, 0.8). A zero length is answered first, which avoids
    // dividing by it.
    return length > 0.0f && engine::Physics::Raycast(origin, step / length, length, kWallMask);
}

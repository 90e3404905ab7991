#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector2.h"

class Level;

// The floor of a level as the solver plans routes over it: a grid of points
// where a character stands clear of the walls, the straight steps between
// neighbouring points that cross no wall, and the shortest wall-respecting
// paths over them. Points are floor coordinates (x, z).
//
// It is built once from a level in play and only read afterwards, so the
// games on every thread plan with the same map. Doors count as open: they
// swing for whoever walks into them, and the game's own wall rule decides,
// as the route is drawn, whether a closed one stops it.
class FloorMap {
public:
    // Between neighbouring grid points.
    static constexpr float kSpacing = 0.25f;
    // How far a planned route keeps from the walls.
    static constexpr float kClearance = 0.3f;

    // The map of `level`, in play in the current world.
    static FloorMap Of(const Level& level);

    // The shortest wall-respecting path from `from` to `to` over the grid,
    // its corners cut wherever the straight way is clear in the current
    // world; both ends included. When no point of the grid reaches `to` in
    // a straight step (it lies inside a collider) the path ends at the grid
    // point nearest it; empty when `from` is on no part of the grid that
    // comes near `to`.
    std::vector<engine::Vector2> Path(engine::Vector2 from, engine::Vector2 to) const;
    // The length of the shortest walk from `from` to the goal set by
    // SetGoal, over the grid; nullopt when it cannot be reached.
    std::optional<float> DistanceToGoal(engine::Vector2 from) const;
    void SetGoal(engine::Vector2 goal);

    // What tests the straight way to a point (Path, RegionOf) casts rays in
    // the current world, which holds the level.
    //
    // The part of the floor (connected over the grid) that `point` stands
    // on, -1 for none.
    int RegionOf(engine::Vector2 point) const;
    // Every grid point of a part, as an index for PointAt.
    std::span<const int> PointsOf(int region) const;
    engine::Vector2 PointAt(int node) const;
    std::size_t pointCount() const;

    // Whether a wall collider lies on the straight way between two floor
    // points in the current world, as path drawing tests a route's step.
    static bool CrossesWall(engine::Vector2 from, engine::Vector2 to);

private:
    FloorMap() = default;

    int NodeAt(int column, int row) const { return column + row * columns_; }
    std::optional<int> Cell(engine::Vector2 point) const;
    // Which way a route between a point and the grid goes.
    enum class Way { From, To };
    // The nearest grid point, within a short reach, whose straight way from
    // `point` (or to it) crosses no wall.
    std::optional<int> Snap(engine::Vector2 point, Way way) const;
    std::vector<int> Search(int from, int to) const;
    std::vector<engine::Vector2> CutCorners(const std::vector<engine::Vector2>& points) const;
    void LabelRegions();

    engine::Vector2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    // Per grid point: whether a character stands there clear of the walls,
    // and one bit per neighbour (kSteps order) reached by a clear step.
    std::vector<bool> open_;
    std::vector<std::uint8_t> steps_;
    std::vector<int> region_;
    std::vector<std::vector<int>> regions_;
    std::vector<float> toGoal_;
};

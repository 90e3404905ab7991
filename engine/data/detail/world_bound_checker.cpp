/*
 * Works out each object's world matrix from its own pose and its parents', then throws for the
 * first whose scale or position leaves the bound. The scene and each template are handled as
 * separate tables, so a template is measured from its own root. Within a table, finished matrices
 * are kept and reused by the objects below them.
 */
#include "engine/data/detail/world_bound_checker.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/scene_file_error.h"
#include "engine/math/matrix4x4.h"

namespace engine {
namespace {

using Axes = std::array<double, 3>;

std::string Describe(const Axes& v) {
    // %g writes at most 13 characters for a double, as in -1.79769e+308, so three with their
    // punctuation fit easily.
    char text[96];
    std::snprintf(text, sizeof text, "[%g, %g, %g]", v[0], v[1], v[2]);
    return text;
}

// NaN fails the comparison, so a pose that is not finite is out of bounds.
bool Within(const Axes& v, double bound) {
    return std::abs(v[0]) <= bound && std::abs(v[1]) <= bound && std::abs(v[2]) <= bound;
}

// The length of one axis of the matrix, squared in double so a scale near
// the largest float is reported as itself.
double AxisScale(const Matrix4x4& m, int axis) {
    double sum = 0.0;
    for (int row = 0; row < 3; ++row) {
        // The cast widens the whole product: a scale of 1e30 squares to 1e60, which a float cannot
        // hold.
        sum += static_cast<double>(m(row, axis)) * m(row, axis);
    }
    return std::sqrt(sum);
}

}  // namespace

void WorldBoundChecker::Check(const SceneDescription& description) {
    CheckTable(description.scene);
    for (const auto& [file, table] : description.templates) {
        CheckTable(table);
    }
}

void WorldBoundChecker::CheckTable(const ObjectTable& table) {
    // Each object's matrix is made once, from its parent's, whatever order
    // the file lists them in.
    std::vector<std::optional<Matrix4x4>> world(table.objects.size());
    std::vector<std::size_t> chain;
    for (std::size_t first = 0; first < table.objects.size(); ++first) {
        // Climbs until it meets a finished matrix or a root, noting each object passed. If the
        // file lists child, parent, root, the chain becomes 0, 1, 2 and is worked off from the
        // back as 2, 1, 0, so a parent is ready before its child. A loop of parents would keep
        // this from ending.
        for (std::size_t at = first; !world[at];) {
            chain.push_back(at);
            const std::string& parent = table.objects[at].parent;
            if (parent.empty()) {
                break;
            }
            at = table.indexById.at(parent);
        }
        for (; !chain.empty(); chain.pop_back()) {
            const std::size_t at = chain.back();
            const ObjectRecipe& object = table.objects[at];
            const Matrix4x4 local = Matrix4x4::TRS(object.position, object.rotation, object.scale);
            // The parent's matrix goes on the left, so the object's own pose applies first. It is
            // already set, either by an earlier climb or just now from further back in the chain.
            world[at] =
                object.parent.empty() ? local : *world[table.indexById.at(object.parent)] * local;
            const Matrix4x4& m = *world[at];
            const Axes scale{AxisScale(m, 0), AxisScale(m, 1), AxisScale(m, 2)};
            // Through int, so the message says 1000000 and not 1000000.000000.
            const std::string bound = std::to_string(static_cast<int>(kWorldBound));
            if (!Within(scale, kWorldBound)) {
                SceneFileError::Throw({object.file, object.label, {}, "scale"},
                                      "expected a scale of at most " + bound +
                                          " on each axis once its parents' are applied, found " +
                                          Describe(scale));
            }
            const Axes position{m(0, 3), m(1, 3), m(2, 3)};
            if (!Within(position, kWorldBound)) {
                SceneFileError::Throw({object.file, object.label, {}, "position"},
                                      "expected a position within " + bound +
                                          " of the origin on each axis once its parents are "
                                          "applied, found " +
                                          Describe(position));
            }
        }
    }
}

}  // namespace engine

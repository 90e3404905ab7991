/*
 * Keeps a mesh's vertices, normals, texture coordinates and triangle indices consistent with one
 * another. The setters check against the vertices already held, so vertices go in first and the
 * rest after. A change that is accepted raises the version at the end; a rejected one returns
 * earlier, leaving data and version as they were.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <string>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Only the two constructors draw an id, starting at 1; copying or moving a Mesh carries the id
// along.
std::uint64_t NextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::Mesh(std::string name) : id_(NextMeshId()), name_(std::move(name)) {}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    Touch();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Only the counts are compared, so moving the vertices without changing their number keeps the
    // old normals until they are set or recalculated.
    if (normals_.size() != vertices_.size()) {
        normals_.clear();
    }
    if (uv_.size() != vertices_.size()) {
        uv_.clear();
    }
    // Triangles naming vertices that are gone would be read out of bounds.
    for (int index : triangles_) {
        // One stale index drops the whole list: {0,1,2, 0,2,3} after shrinking from 4 vertices to
        // 3 fails at index 3. Negative indices need no test, since SetTriangles refuses them.
        if (index >= static_cast<int>(vertices_.size())) {
            triangles_.clear();
            break;
        }
    }
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals.size() != vertices_.size()) {
        Log::Error(
            "Mesh.normals is out of bounds. The supplied array needs to be the same size "
            "as the Mesh.vertices array.");
        return;
    }
    normals_ = std::move(normals);
    Touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (uv.size() != vertices_.size()) {
        Log::Error(
            "Mesh.uv is out of bounds. The supplied array needs to be the same size as "
            "the Mesh.vertices array.");
        return;
    }
    uv_ = std::move(uv);
    Touch();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error(
            "Failed setting triangles. The number of supplied triangle indices must be a "
            "multiple of 3.");
        return;
    }
    // Every index is checked before anything is assigned, so a bad one late in the list cannot
    // leave a half-replaced mesh.
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices_.size())) {
            Log::Error(
                "Failed setting triangles. Some indices are referencing out of bounds "
                "vertices. IndexCount: " +
                std::to_string(triangles.size()) +
                ", VertexCount: " + std::to_string(vertices_.size()));
            return;
        }
    }
    triangles_ = std::move(triangles);
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3::Zero());
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int a = triangles_[t];
        const int b = triangles_[t + 1];
        const int c = triangles_[t + 2];
        // The unnormalised cross product is twice the area, which weights
        // large faces more than slivers.
        const Vector3 face =
            Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A sum is zero for a vertex on no triangle, on zero-area ones only, or where opposite faces
    // cancel out; it has no direction to normalise.
    for (Vector3& n : sums) {
        n = n.SqrMagnitude() > 0.0f ? n.Normalized() : Vector3::Up();
    }
    normals_ = std::move(sums);
    Touch();
}

Vector3 Mesh::BoundsMin() const {
    if (vertices_.empty()) {
        return Vector3::Zero();
    }
    // Starting from a real vertex rather than zero keeps the box tight: x values 2 and 5 give a
    // minimum of 2, not 0.
    Vector3 result = vertices_.front();
    for (const Vector3& v : vertices_) {
        result = Vector3::Min(result, v);
    }
    return result;
}

Vector3 Mesh::BoundsMax() const {
    if (vertices_.empty()) {
        return Vector3::Zero();
    }
    Vector3 result = vertices_.front();
    for (const Vector3& v : vertices_) {
        result = Vector3::Max(result, v);
    }
    return result;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// Triangle mesh in the owner's local space. Renderers upload a mesh again only
// when its version has moved, so every mutation goes through a setter.
class Mesh {
public:
    Mesh();
    explicit Mesh(std::string name);

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Drops vertices, normals, texture coordinates and triangles.
    void Clear();
    // Normals and texture coordinates that no longer match the vertex count
    // are dropped, so a renderer never reads past them.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    // Rejects (with an error in the log) an index list that is not a whole
    // number of triangles or that names a vertex the mesh does not have;
    // the previous triangles stay.
    void SetTriangles(std::vector<int> triangles);
    // Area-weighted average of the normals of the triangles sharing each
    // vertex; vertices on no triangle get (0, 1, 0).
    void RecalculateNormals();

    // Local-space axis-aligned extent; both zero for an empty mesh.
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;

private:
    void Touch() { ++version_; }

    std::uint64_t id_;
    std::uint64_t version_ = 0;
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

}  // namespace engine

/*
 * Builds seven simple shapes as meshes in code and hands out one lazily made copy of each per
 * world. Every builder fills a MeshBuilder and ends in Build: the round shapes go through
 * AddRevolution for their sides and AddCap for flat ends, while the box and plane place their
 * corners by hand. All of them share one winding rule, clockwise as seen from the side a face
 * points to. TryParse turns a name into a PrimitiveType, Create maps that to a builder, and Shared
 * caches the result in the current world's state.
 */
#include "engine/render/primitive_mesh.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The shared copy of each primitive a world has asked for, by type.
struct SharedPrimitives {
    // Indexed by the PrimitiveType value, so a new type needs a larger array here as well as
    // entries in Create and TryParse. A slot stays null until Shared is first asked for it.
    std::array<std::shared_ptr<Mesh>, 7> meshes;
};

// Collects geometry for one mesh. Add keeps the three vertex arrays the same length, and the
// indices it returns are what Quad and Triangle expect.
struct MeshBuilder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(Vector3 position, Vector3 normal, Vector2 texcoord) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Corners in clockwise order as seen from the side the quad faces.
    void Quad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    // Moves the arrays out, so a builder is good for one mesh. Vertices go in first because Mesh
    // checks the others against them: normals and texture coordinates must match their count, and
    // triangles may only name vertices that exist.
    Mesh Build(std::string name) {
        Mesh mesh(std::move(name));
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        mesh.SetUV(std::move(uv));
        mesh.SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Sine goes to x and cosine to z, which makes growing angles run clockwise from above. The winding
// in AddCap and AddRevolution depends on this; swapping the two would turn their faces inside out.
Vector3 Ring(float angle, float radius, float y) {
    return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// A flat disc of `segments` wedges at height y facing +y or -y.
void AddCap(MeshBuilder& b, int segments, float radius, float y, bool up) {
    const Vector3 normal = up ? Vector3::Up() : Vector3::Down();
    const int centre = b.Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const int first = static_cast<int>(b.vertices.size());
    // The rim's last vertex repeats the first position, so wedge i can use first + i + 1 without
    // wrapping round: 4 segments give 5 rim vertices.
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            2.0f * Mathf::kPI * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 p = Ring(angle, radius, y);
        // Maps the disc flat onto the texture, centre at (0.5, 0.5) and rim touching the edges:
        // p.x = radius gives u = 1. The radius must not be zero.
        b.Add(p, normal, {0.5f + p.x / (2.0f * radius), 0.5f + p.z / (2.0f * radius)});
    }
    // Seen from above the ring angle runs clockwise (0 is +z, 90 is +x).
    for (int i = 0; i < segments; ++i) {
        if (up) {
            b.Triangle(centre, first + i, first + i + 1);
        } else {
            b.Triangle(centre, first + i + 1, first + i);
        }
    }
}

// Rings from bottom to top joined into a surface of revolution; the normals
// come from the profile so rounded ends stay smooth.
struct ProfilePoint {
    float y;
    float radius;
    Vector2 normal;  // (outward, up) in the profile plane
};

// Needs at least two profile points, since v divides by their count less one. v follows the ring's
// index, not its height, so unevenly spaced rings stretch the texture.
void AddRevolution(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int segments) {
    const int first = static_cast<int>(b.vertices.size());
    // The seam column is stored twice, once with u = 0 and once with u = 1; sharing it would
    // squeeze the whole texture backwards into the last segment.
    const int columns = segments + 1;
    for (std::size_t r = 0; r < profile.size(); ++r) {
        const ProfilePoint& p = profile[r];
        for (int i = 0; i <= segments; ++i) {
            const float angle =
                2.0f * Mathf::kPI * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 outward = Ring(angle, 1.0f, 0.0f);
            // Built from the unit direction rather than the ring's position, so a ring of radius 0
            // at a pole or tip still gets proper normals.
            const Vector3 normal = (outward * p.normal.x + Vector3::Up() * p.normal.y).Normalized();
            b.Add(Ring(angle, p.radius, p.y), normal,
                  {static_cast<float>(i) / static_cast<float>(segments),
                   static_cast<float>(r) / static_cast<float>(profile.size() - 1)});
        }
    }
    for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int i = 0; i < segments; ++i) {
            // With 4 segments there are 5 columns, so r = 1, i = 2 gives lower = first + 7 and
            // upper = first + 12, the vertex straight above.
            const int lower = first + static_cast<int>(r) * columns + i;
            const int upper = lower + columns;
            // From outside, along increasing angle then up is clockwise.
            b.Quad(lower, lower + 1, upper + 1, upper);
        }
    }
}

}  // namespace

Mesh PrimitiveMesh::Box() {
    MeshBuilder b;
    struct Face {
        Vector3 normal;
        Vector3 right;
        Vector3 up;
    };
    // For each face, right and up are as a viewer outside the box sees them, which makes a, d, e,
    // g below run clockwise from the lower left. Corners are not shared between faces, giving 24
    // vertices, so each face keeps its flat normal and full texture.
    const std::array<Face, 6> faces{{
        {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Left(), Vector3::Back(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Right(), Vector3::Back()},
    }};
    for (const Face& f : faces) {
        const Vector3 c = f.normal * 0.5f;
        const Vector3 r = f.right * 0.5f;
        const Vector3 u = f.up * 0.5f;
        const int a = b.Add(c - r - u, f.normal, {0.0f, 0.0f});
        const int d = b.Add(c - r + u, f.normal, {0.0f, 1.0f});
        const int e = b.Add(c + r + u, f.normal, {1.0f, 1.0f});
        const int g = b.Add(c + r - u, f.normal, {1.0f, 0.0f});
        b.Quad(a, d, e, g);
    }
    return b.Build("Cube");
}

Mesh PrimitiveMesh::Sphere(int longitudeSegments, int latitudeSegments) {
    MeshBuilder b;
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= latitudeSegments; ++j) {
        const float theta = -0.5f * Mathf::kPI + Mathf::kPI * static_cast<float>(j) /
                                                     static_cast<float>(latitudeSegments);
        // On a sphere about the origin the normal is also the direction to the point, so n scaled
        // by 0.5 gives height and ring radius.
        const Vector2 n{std::cos(theta), std::sin(theta)};
        profile.push_back({0.5f * n.y, 0.5f * n.x, n});
    }
    AddRevolution(b, profile, longitudeSegments);
    return b.Build("Sphere");
}

Mesh PrimitiveMesh::Capsule(int segments) {
    MeshBuilder b;
    const float radius = 0.5f;
    const float half = 0.5f;  // half the straight part: total height 2
    // A quarter of the segments per rounded end, but no fewer than two: 16 gives 4, while 4 gives
    // 2.
    const int capRings = segments / 4 > 1 ? segments / 4 : 2;
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= capRings; ++j) {
        const float theta = -0.5f * Mathf::kPI + 0.5f * Mathf::kPI * static_cast<float>(j) /
                                                     static_cast<float>(capRings);
        const Vector2 n{std::cos(theta), std::sin(theta)};
        profile.push_back({-half + radius * n.y, radius * n.x, n});
    }
    // The equator is emitted a second time, now at +half; the band between the two equators is the
    // straight side.
    for (int j = 0; j <= capRings; ++j) {
        const float theta =
            0.5f * Mathf::kPI * static_cast<float>(j) / static_cast<float>(capRings);
        const Vector2 n{std::cos(theta), std::sin(theta)};
        profile.push_back({half + radius * n.y, radius * n.x, n});
    }
    AddRevolution(b, profile, segments);
    return b.Build("Capsule");
}

Mesh PrimitiveMesh::Cylinder(int segments) {
    MeshBuilder b;
    AddRevolution(b, {{-1.0f, 0.5f, {1.0f, 0.0f}}, {1.0f, 0.5f, {1.0f, 0.0f}}}, segments);
    // The caps bring their own rim vertices with vertical normals, which keeps the edge to the
    // side sharp.
    AddCap(b, segments, 0.5f, 1.0f, true);
    AddCap(b, segments, 0.5f, -1.0f, false);
    return b.Build("Cylinder");
}

Mesh PrimitiveMesh::Plane() {
    MeshBuilder b;
    const Vector3 n = Vector3::Up();
    const int a = b.Add({-5.0f, 0.0f, -5.0f}, n, {0.0f, 0.0f});
    const int c = b.Add({-5.0f, 0.0f, 5.0f}, n, {0.0f, 1.0f});
    const int d = b.Add({5.0f, 0.0f, 5.0f}, n, {1.0f, 1.0f});
    const int e = b.Add({5.0f, 0.0f, -5.0f}, n, {1.0f, 0.0f});
    b.Quad(a, c, d, e);
    return b.Build("Plane");
}

Mesh PrimitiveMesh::Cone(int segments) {
    MeshBuilder b;
    // Slant normal of a cone of radius 0.5 and height 1: (1, 0.5) normalised.
    const Vector2 slant = Vector2{1.0f, 0.5f}.Normalized();
    AddRevolution(b, {{0.0f, 0.5f, slant}, {1.0f, 0.0f, slant}}, segments);
    AddCap(b, segments, 0.5f, 0.0f, false);
    return b.Build("Cone");
}

Mesh PrimitiveMesh::Disc(int segments) {
    MeshBuilder b;
    AddCap(b, segments, 0.5f, 0.0f, true);
    return b.Build("Disc");
}

Mesh PrimitiveMesh::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return Box();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Capsule:
            return Capsule();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Cone:
            return Cone();
        case PrimitiveType::Disc:
            return Disc();
    }
    // Reached only by a value that matches no enumerator.
    return Box();
}

// Every caller in a world gets the same mesh, so changing it through a setter changes it for all
// of them; use Create for a private copy.
std::shared_ptr<Mesh> PrimitiveMesh::Shared(PrimitiveType type) {
    std::shared_ptr<Mesh>& slot =
        World::Current().State<SharedPrimitives>().meshes[static_cast<std::size_t>(type)];
    if (!slot) {
        slot = std::make_shared<Mesh>(Create(type));
    }
    return slot;
}

// Matches the exact spelling, case included, and leaves type untouched when it returns false.
bool PrimitiveMesh::TryParse(std::string_view name, PrimitiveType& type) {
    static constexpr std::array<std::pair<std::string_view, PrimitiveType>, 7> names{{
        {"Box", PrimitiveType::Box},
        {"Sphere", PrimitiveType::Sphere},
        {"Capsule", PrimitiveType::Capsule},
        {"Cylinder", PrimitiveType::Cylinder},
        {"Plane", PrimitiveType::Plane},
        {"Cone", PrimitiveType::Cone},
        {"Disc", PrimitiveType::Disc},
    }};
    for (const auto& [n, t] : names) {
        if (n == name) {
            type = t;
            return true;
        }
    }
    return false;
}

}  // namespace engine

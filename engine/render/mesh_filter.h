#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

// Holds the mesh its object shows. Scene files name a built-in shape in
// `primitive` ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Cone",
// "Disc"); code may hand it any mesh, or none.
class MeshFilter : public Component {
public:
    static void Register();

    std::string primitive;

    // The assigned mesh, else the named primitive, else null. A name that is
    // no primitive is an error in the log, once per name, and shows nothing.
    std::shared_ptr<Mesh> mesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        explicitNone_ = !mesh_;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    // Assigning no mesh hides a primitive named in the scene file too.
    bool explicitNone_ = false;
    // The mesh is asked for every frame; a misspelt name is reported once.
    mutable std::string reportedPrimitive_;
};

}  // namespace engine

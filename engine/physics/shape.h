#pragma once

#include <variant>

#include "engine/physics/box_shape.h"
#include "engine/physics/capsule_shape.h"
#include "engine/physics/mesh_shape.h"
#include "engine/physics/sphere_shape.h"

namespace engine {

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

}  // namespace engine

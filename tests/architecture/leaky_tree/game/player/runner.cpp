#include "engine/physics/physics_module.h"

#include "engine/physics/detail/bvh.h"

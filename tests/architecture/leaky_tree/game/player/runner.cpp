#include "engine/physics/physics.h"

#include "engine/physics/detail/bvh.h"

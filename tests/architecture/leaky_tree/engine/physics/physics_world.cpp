#include "engine/physics/detail/bvh.h"

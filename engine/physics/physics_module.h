#pragma once

// The face of engine/physics: colliders, shapes, ray casts, overlap queries, trigger volumes,
// layers and the physics system. Game and library code include this or a header beside it, never
// engine/physics/detail/.

#include "engine/physics/aabb.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_shape.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/capsule_shape.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/mesh_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene_settings.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/placed_shape.h"
#include "engine/physics/pose.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/ray_hit.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/shape.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/sphere_shape.h"
#include "engine/physics/triangle_mesh.h"

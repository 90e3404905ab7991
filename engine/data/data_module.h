#pragma once

// The face of engine/data, the scene files: asset sources, loading and building scenes, field
// readers for custom fields, scene settings, load errors and limits. Game and library code
// include this or a header beside it, never engine/data/detail/.

#include "engine/data/asset_path.h"
#include "engine/data/asset_source.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/field_reader.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_file_error.h"
#include "engine/data/scene_file_limits.h"
#include "engine/data/scene_loader.h"
#include "engine/data/scene_setting_registry.h"

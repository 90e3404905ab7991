#pragma once

// The face of engine/ui: canvases, rectangle transforms, graphics, images, text, shadows, buttons,
// animated UI elements, immediate-mode GUI drawing and fonts. Game and library code include this or
// a header beside it, never engine/ui/detail/.

#include "engine/ui/bound_call.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/gui_utility.h"
#include "engine/ui/image.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scene_font.h"
#include "engine/ui/shadow.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/texture_loader.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_scene_settings.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/vertex_helper.h"

/*
 * Gathers the tween registrations into one call: the ease, loop and path enums, then the route
 * component.
 */
#include "engine/tween/tween_types.h"

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/path_type.h"
#include "engine/tween/tween_path.h"

namespace engine {

void RegisterTweenTypes() {
    RegisterEase();
    RegisterLoopType();
    RegisterPathType();
    TweenPath::Register();
}

}  // namespace engine

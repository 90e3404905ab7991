/*
 * Ties the enumerators of both path enums to the text names used in scene files, each name spelled
 * exactly like its enumerator.
 */
#include "engine/tween/path_type.h"

#include "engine/scene/enum_registration.h"

namespace engine {

void RegisterPathType() {
    RegisterEnum<PathType>("PathType", {{"Linear", PathType::Linear},
                                        {"CatmullRom", PathType::CatmullRom},
                                        {"CubicBezier", PathType::CubicBezier}});
    RegisterEnum<PathMode>("PathMode",
                           {{"Ignore", PathMode::Ignore}, {"Full3D", PathMode::Full3D}});
}

}  // namespace engine

#include "engine/tween/path_type.h"

#include "engine/scene/enum_registration.h"

namespace engine {
namespace {

const EnumRegistration<PathType> kPathTypeType("PathType",
                                               {{"Linear", PathType::Linear},
                                                {"CatmullRom", PathType::CatmullRom},
                                                {"CubicBezier", PathType::CubicBezier}});

const EnumRegistration<PathMode> kPathModeType("PathMode", {{"Ignore", PathMode::Ignore},
                                                            {"Full3D", PathMode::Full3D}});

}  // namespace
}  // namespace engine

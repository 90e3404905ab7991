#include "engine/tween/loop_type.h"

#include "engine/scene/enum_registration.h"

namespace engine {
namespace {

const EnumRegistration<LoopType> kLoopTypeType("LoopType",
                                               {{"Restart", LoopType::Restart},
                                                {"BackAndForth", LoopType::BackAndForth}});

}  // namespace
}  // namespace engine

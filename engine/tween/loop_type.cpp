/*
 * Registers the loop type names, pairing each with its enum value.
 */
#include "engine/tween/loop_type.h"

#include "engine/scene/enum_registration.h"

namespace engine {

void RegisterLoopType() {
    RegisterEnum<LoopType>(
        "LoopType", {{"Restart", LoopType::Restart}, {"BackAndForth", LoopType::BackAndForth}});
}

}  // namespace engine

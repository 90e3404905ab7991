/*
 * Makes this module's component types known by forwarding to GuideMask::Register.
 */
#include "core/tutorial/tutorial_types.h"

#include "core/tutorial/guide_mask.h"

namespace Norvale::Core::Runtime::Tutorial {

void RegisterTutorialTypes() {
    GuideMask::Register();
}

}  // namespace Norvale::Core::Runtime::Tutorial

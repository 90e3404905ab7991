#pragma once

namespace Norvale::Core::Runtime::Tutorial {

// Registers the component types of this module, so scene files can name
// them. Idempotent.
void RegisterTutorialTypes();

}  // namespace Norvale::Core::Runtime::Tutorial

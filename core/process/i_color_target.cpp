#include "core/process/i_color_target.h"

namespace Norvale::Core::Runtime::Process {

// Defined out of line so the interface's vtable lives in one object file.
IColorTarget::~IColorTarget() = default;

}  // namespace Norvale::Core::Runtime::Process

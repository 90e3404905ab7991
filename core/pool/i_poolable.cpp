#include "core/pool/i_poolable.h"

namespace Norvale::Core::Runtime::Pool {

// Defined out of line so the interface's vtable lives in one object file.
IPoolable::~IPoolable() = default;

}  // namespace Norvale::Core::Runtime::Pool

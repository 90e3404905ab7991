#include "core/pool/i_fast_pool_item.h"

namespace Norvale::Core::Runtime::Pool {

// Defined out of line so the interface's vtable lives in one object file.
IFastPoolItem::~IFastPoolItem() = default;

}  // namespace Norvale::Core::Runtime::Pool

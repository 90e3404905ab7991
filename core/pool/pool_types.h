#pragma once

namespace Norvale::Core::Runtime::Pool {

// Makes the pool components, the pool record and its notification kinds
// known to scene files and the component factory.
void RegisterPoolTypes();

}  // namespace Norvale::Core::Runtime::Pool

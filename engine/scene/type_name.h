#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable C++ name of a type, without the engine's own namespace prefix:
// "Vector3", "Norvale::Core::Runtime::Tick::TickManager".
std::string TypeName(const std::type_info& type);

}  // namespace engine

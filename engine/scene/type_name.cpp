/*
 * Demangles a type's name through the C++ ABI and strips the leading engine namespace.
 */
#include "engine/scene/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw mangled name is used.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view kEnginePrefix = "engine::";
    // Only a prefix at the start goes; one inside template arguments stays.
    if (name.starts_with(kEnginePrefix)) {
        name.erase(0, kEnginePrefix.size());
    }
    return name;
}

}  // namespace engine

#pragma once

#include <string_view>

namespace Norvale::Core::Runtime::Singleton {

// Per-class template settings, carried like SingletonAttribute as a public
// static member named `prefabAttribute`. The library itself reads none of it;
// it is there for games that want to name a class's template.
class PrefabAttribute {
public:
    // The template `name` in the resources folder; `persistent` keeps the
    // registered copy across scene loads.
    constexpr PrefabAttribute(std::string_view name, bool persistent)
        : name_(name), persistent_(persistent) {}
    // The template `name`, not kept across scene loads.
    constexpr explicit PrefabAttribute(std::string_view name) : PrefabAttribute(name, false) {}

    // The template's name in the resources folder.
    constexpr std::string_view Name() const { return name_; }
    // Whether the registered copy survives scene loads.
    constexpr bool Persistent() const { return persistent_; }

private:
    std::string_view name_;
    bool persistent_;
};

}  // namespace Norvale::Core::Runtime::Singleton

#pragma once

#include <string_view>

namespace Norvale::Core::Runtime::Singleton {

// Per-class settings of a scene singleton. A manager carries them as a public
// static member named `singletonAttribute`; subclasses inherit it:
//
//   class TickManager : public Singleton<TickManager> {
//   public:
//       static constexpr SingletonAttribute singletonAttribute{"UpdateManager", true};
//   };
class SingletonAttribute {
public:
    // `_name` names the template in the resources folder used when the scene
    // has no copy; `_isDontDestroy` keeps the registered copy across scene loads.
    constexpr SingletonAttribute(std::string_view _name, bool _isDontDestroy)
        : name_(_name), isDontDestroy_(_isDontDestroy) {}
    // The template `_name`, not kept across scene loads.
    constexpr explicit SingletonAttribute(std::string_view _name)
        : SingletonAttribute(_name, false) {}

    // The template's name in the resources folder.
    constexpr std::string_view Name() const { return name_; }
    // Whether the registered copy survives scene loads.
    constexpr bool IsDontDestroy() const { return isDontDestroy_; }

private:
    std::string_view name_;
    bool isDontDestroy_;
};

}  // namespace Norvale::Core::Runtime::Singleton

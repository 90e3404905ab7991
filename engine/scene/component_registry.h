#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class ComponentType;

// Component types by the names designers write in scene files. Types
// are registered once for the whole run, through RegisterComponent.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // False (with an error in the log) when another type has the name.
    bool Add(ComponentType& type);
    const ComponentType* Find(std::string_view name) const;
    const std::map<std::string, ComponentType*, std::less<>>& types() const { return types_; }

private:
    ComponentRegistry() = default;

    std::map<std::string, ComponentType*, std::less<>> types_;
};

}  // namespace engine

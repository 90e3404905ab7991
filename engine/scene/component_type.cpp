#include "engine/scene/component_type.h"

#include "engine/scene/component.h"
#include "engine/scene/field_type.h"
#include "engine/scene/type_name.h"

namespace engine {

ComponentType::ComponentType(const std::type_info& type, CreateFunction create, CloneFunction clone,
                             SelfFunction self, Traits traits)
    : type_(type),
      name_(TypeName(type)),
      create_(create),
      clone_(clone),
      self_(self),
      isBehaviour_(traits.isBehaviour),
      overridesOnEnable_(traits.overridesOnEnable),
      overridesOnDisable_(traits.overridesOnDisable),
      onePerScene_(traits.onePerScene) {}

std::unique_ptr<Component> ComponentType::Create() const {
    if (!create_) {
        return nullptr;
    }
    std::unique_ptr<Component> component = Adopt(create_());
    // Runs after the constructor, so a declared default replaces the value the constructor gave.
    // Clone leaves this out to keep the original's values.
    ApplyDefaults(*component);
    return component;
}

std::unique_ptr<Component> ComponentType::Clone(const Component& original) const {
    return clone_ ? Adopt(clone_(original)) : nullptr;
}

std::unique_ptr<Component> ComponentType::Adopt(std::unique_ptr<Component> component) const {
    component->type_ = this;
    return component;
}

void ComponentType::ForEachField(
    Component& component, const std::function<void(const Field&, void* address)>& visit) const {
    if (base_) {
        base_->ForEachField(component, visit);
    }
    // Each type converts with its own self_, because under multiple inheritance the declaring
    // class and Component can have different addresses.
    void* owner = self_(component);
    for (const Field& field : fields_) {
        visit(field, field.address(owner));
    }
}

ComponentType::FieldSlot ComponentType::FindField(Component& component,
                                                  std::string_view fieldName) const {
    // A name declared here hides the same name in a base type, though ForEachField still visits
    // both.
    for (const Field& field : fields_) {
        if (field.name == fieldName) {
            return {&field, field.address(self_(component))};
        }
    }
    return base_ ? base_->FindField(component, fieldName) : FieldSlot{};
}

ComponentType::BoundOperation ComponentType::FindOperation(Component& component,
                                                           std::string_view operationName) const {
    for (const Operation& operation : operations_) {
        if (operation.name == operationName) {
            return {&operation, self_(component)};
        }
    }
    return base_ ? base_->FindOperation(component, operationName) : BoundOperation{};
}

void ComponentType::ApplyDefaults(Component& component) const {
    // Base fields come first, so a derived type that declares an inherited member again has the
    // last word on its default.
    ForEachField(component, [](const Field& field, void* address) {
        if (field.applyDefault) {
            field.applyDefault(address);
        } else {
            field.type->ApplyDefaults(address);
        }
    });
}

void ComponentType::Register(std::string name) {
    name_ = std::move(name);
    registered_ = true;
}

}  // namespace engine

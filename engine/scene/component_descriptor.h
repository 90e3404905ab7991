#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/component_type.h"
#include "engine/scene/field_builder.h"
#include "engine/scene/field_type_of.h"
#include "engine/scene/operation.h"

namespace engine {

// Declares the fields and operations of component class T:
//
//   type.Base<Trap>()
//       .Field("speed", &Enemy::speed, 2.0f)
//       .Field("fieldofview", &Enemy::fieldofview).Required()
//       .Field("patrolCount", &Enemy::patrolCount, 4).Range(0, 64)
//       .Operation("Attack", &Enemy::Attack);
//
// Base<B>() makes the fields and operations B declares part of T's.
// Required(), Range() and AssetPath() mark the field declared just before.
template <class T>
class ComponentDescriptor {
public:
    explicit ComponentDescriptor(ComponentType& type) : type_(type) {}

    template <class B>
    ComponentDescriptor& Base() {
        // B has to be a true ancestor; T itself is refused, as the type would become its own base.
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        type_.SetBase(ComponentType::Of<B>());
        return *this;
    }

    // C is deduced apart from T because a pointer to an inherited member carries the declaring
    // class: &T::x has type M Base::* when Base declares x.
    template <class M, class C>
    ComponentDescriptor& Field(std::string name, M C::*member) {
        type_.AddField(MakeField<T>(std::move(name), member));
        return *this;
    }

    template <class M, class C, class D>
    ComponentDescriptor& Field(std::string name, M C::*member, D defaultValue) {
        type_.AddField(MakeField<T>(std::move(name), member, std::move(defaultValue)));
        return *this;
    }

    ComponentDescriptor& Required() {
        type_.lastField().MarkRequired();
        return *this;
    }
    ComponentDescriptor& Range(double low, double high) {
        type_.lastField().SetRange(low, high);
        return *this;
    }
    ComponentDescriptor& AssetPath() {
        type_.lastField().MarkAssetPath();
        return *this;
    }

    // A field with what the level editor shows beside it.
    template <class M, class C, class D>
    ComponentDescriptor& Field(std::string name, M C::*member, D defaultValue,
                               FieldEditorHints editor) {
        // The qualified name is needed because plain Field means the member function here.
        engine::Field field = MakeField<T>(std::move(name), member, std::move(defaultValue));
        field.editor = std::move(editor);
        type_.AddField(std::move(field));
        return *this;
    }

    // The names are moved into the operations; clang-tidy misses a move inside
    // a designated initializer.
    template <class R, class C>
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    ComponentDescriptor& Operation(std::string name, R (C::*function)()) {
        static_assert(std::is_base_of_v<C, T>);
        // The owner pointer must be the address of a T, since a cast from void* adjusts nothing;
        // from T the call can then reach a function of base C. A returned value is dropped.
        type_.AddOperation(
            {.name = std::move(name), .invoke = [function](void* owner, const void*) {
                 (static_cast<T*>(owner)->*function)();
             }});
        return *this;
    }

    template <class R, class C, class A>
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    ComponentDescriptor& Operation(std::string name, R (C::*function)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using Argument = std::remove_cvref_t<A>;
        // References and const are stripped, so a function taking const std::string& is recorded
        // with std::string, and the argument pointer must point to exactly that type.
        type_.AddOperation({.name = std::move(name),
                            .argument = &FieldTypeOf<Argument>(),
                            .invoke = [function](void* owner, const void* argument) {
                                (static_cast<T*>(owner)->*function)(
                                    *static_cast<const Argument*>(argument));
                            }});
        return *this;
    }

private:
    ComponentType& type_;
};

}  // namespace engine

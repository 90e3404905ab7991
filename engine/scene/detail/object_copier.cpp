/*
 * Copies a tree in two steps that the caller runs in order. Copy builds the new objects and
 * records each original object, transform and component against its copy. RemapReferences then
 * goes through the declared fields of the copied components and redirects the handles whose
 * targets are in that map. It has to wait for the whole tree, since a reference may aim at a part
 * copied later.
 */
#include "engine/scene/detail/object_copier.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_type.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject* ObjectCopier::Copy(const SceneObject& original, SceneMembership membership) {
    return CopyTree(original, nullptr, membership);
}

SceneObject* ObjectCopier::CopyTree(const SceneObject& original, SceneObject* parentCopy,
                                    SceneMembership membership) {
    SceneObject* copy = world_.CreateObject(original.name(), membership);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    const Transform& source = *original.transform();
    Transform& target = *copy->transform();
    target.SetLocalPositionAndRotation(source.localPosition(), source.localRotation());
    target.SetLocalScale(source.localScale());
    if (parentCopy) {
        target.AttachTo(parentCopy->transform());
    }
    copies_.emplace(&original, copy);
    // Recorded separately because the loop below skips the transform; without this entry,
    // references to it would stay on the original.
    copies_.emplace(&source, &target);

    for (const auto& component : original.components_) {
        // The new object already has a transform, so the source's is not cloned.
        if (component->IsBeingDestroyed() || component.get() == &source) {
            continue;
        }
        std::unique_ptr<Component> clone = component->componentType().Clone(*component);
        if (!clone) {
            Log::Error("Component '" + component->componentType().name() + "' of '" +
                       original.name() + "' cannot be copied");
            // Only this component is dropped. References to it find no entry in the map and keep
            // aiming at the original.
            continue;
        }
        Component* added = copy->Attach(std::move(clone), false);
        copies_.emplace(component.get(), added);
        copiedComponents_.push_back(added);
    }
    for (int child = 0; child < source.childCount(); ++child) {
        const SceneObject& childObject = *source.GetChild(child)->sceneObject();
        // Skipping a child leaves out its whole subtree.
        if (!childObject.IsBeingDestroyed()) {
            CopyTree(childObject, copy, membership);
        }
    }
    return copy;
}

void ObjectCopier::RemapReferences() {
    for (Component* component : copiedComponents_) {
        component->componentType().ForEachField(
            *component, [this](const Field& field, void* address) { Remap(*field.type, address); });
    }
}

void ObjectCopier::Remap(const FieldType& type, void* value) {
    switch (type.kind) {
        case FieldKind::Reference: {
            // Empty handles and outside targets have no entry, so they keep their value. If A and
            // B were copied to A2 and B2, a handle to B becomes B2.
            const auto copy = copies_.find(type.getTarget(value));
            if (copy != copies_.end()) {
                type.setTarget(value, copy->second);
            }
            break;
        }
        case FieldKind::List: {
            const std::size_t size = type.size(value);
            for (std::size_t i = 0; i < size; ++i) {
                // Recursion reaches references at any depth, such as those in a list of records.
                Remap(*type.element, type.at(value, i));
            }
            break;
        }
        case FieldKind::Record:
            for (const Field& field : type.fields) {
                Remap(*field.type, field.address(value));
            }
            break;
        default:
            break;
    }
}

}  // namespace engine

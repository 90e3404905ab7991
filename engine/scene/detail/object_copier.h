#pragma once

#include <unordered_map>

#include "engine/scene/scene_object.h"

namespace engine {

class Object;
struct FieldType;
class World;

// Copies a tree of scene objects with their components, then points the
// declared references of the copy that aimed inside the original at the
// matching part of the copy. References to anything outside stay as they are.
class ObjectCopier {
public:
    explicit ObjectCopier(World& world) : world_(world) {}

    SceneObject* Copy(const SceneObject& original, SceneMembership membership);
    void RemapReferences();

private:
    SceneObject* CopyTree(const SceneObject& original, SceneObject* parentCopy,
                          SceneMembership membership);
    void Remap(const FieldType& type, void* value);

    World& world_;
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<Component*> copiedComponents_;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/detail/scene_description.h"
#include "engine/data/loaded_scene.h"

namespace engine {

class Component;
class SceneObject;
struct FieldType;
struct FieldValue;
struct Reference;

// Builds a checked scene description into the current world: the prefabs
// used as assets become templates (once per world: a later load reuses
// them), those named as resources join the
// resources folder, the scene-level settings are applied, then the scene's
// objects are made with their components and fields, and wake together once
// all of them exist. Nothing here can fail; every problem was found while
// reading.
class SceneBuilder {
public:
    explicit SceneBuilder(const SceneDescription& description) : description_(description) {}

    LoadedScene Build();
    // Builds a description read by ReadTemplate: the prefab `file` becomes a
    // new template, replacing the one the world built of it before in the
    // cache, while the prefabs it uses are reused as usual. Its root.
    SceneObject* BuildTemplate(const std::string& file);

private:
    // A built table: each object, and its components with the transform first.
    struct Built {
        std::vector<SceneObject*> objects;
        std::vector<std::vector<Component*>> components;
    };

    Built Create(const ObjectTable& table, bool asTemplate);
    // A template this world built before, as if just built.
    static Built Reuse(const std::vector<SceneObject*>& objects);
    void WriteFields(const ObjectTable& table, const Built& built);
    void Write(const FieldValue& value, const FieldType& type, void* address, const Built& own);
    Object* Target(const Reference& reference, const Built& own) const;

    const SceneDescription& description_;
    std::map<std::string, Built> templates_;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/detail/component_samples.h"
#include "engine/data/detail/document_cache.h"
#include "engine/data/detail/id_scope.h"
#include "engine/data/detail/object_table.h"
#include "engine/data/field_reader.h"

namespace engine {

// Reads the "objects" list of a scene or prefab file into an object table,
// expanding each prefab instance into the objects of its prefab with the
// instance's own settings and overrides applied. Throws SceneFileError.
class ObjectReader {
public:
    ObjectReader(DocumentCache& documents, ComponentSamples& samples, AssetUses& assets)
        : documents_(documents), samples_(samples), assets_(assets) {}

    // `chain` lists the file being read and the prefab files being expanded
    // in it, outermost first, so a prefab that ends up containing itself, or
    // prefabs nested past SceneFileLimits::kMaxPrefabDepth, are caught.
    void ReadList(const nlohmann::json& objects, const std::string& file, const IdScope& scope,
                  ObjectTable& table, std::vector<std::string>& chain);

    // The problem of a table past SceneFileLimits::kMaxObjects.
    static std::string TooManyObjects();

    // A file is an object with "format": 1, a list of "objects" and nothing
    // but `keys` besides.
    static void CheckDocument(const nlohmann::json& document, const std::string& displayFile,
                              const std::vector<std::string>& keys);
    // A prefab file holds only a format and a list of objects whose first is
    // the root and the only one without a parent.
    static void CheckPrefab(const nlohmann::json& document, const std::string& displayFile);

private:
    void ReadPlain(const nlohmann::json& object, const std::string& writtenId,
                   const SceneFileLocation& where, const IdScope& scope, ObjectTable& table);
    void ReadInstance(const nlohmann::json& object, const std::string& writtenId,
                      const SceneFileLocation& where, const IdScope& scope, ObjectTable& table,
                      std::vector<std::string>& chain);
    void ReadProperties(const nlohmann::json& object, ObjectRecipe& recipe,
                        const SceneFileLocation& where, const IdScope& scope);
    std::vector<ComponentRecipe> ReadComponents(const nlohmann::json& object,
                                                const SceneFileLocation& where,
                                                const IdScope& scope);
    // Override keys name objects as the prefab does; values are read in the
    // instance's file, so their references point into it.
    void ApplyOverrides(const nlohmann::json& overrides, std::size_t firstIndex,
                        const SceneFileLocation& where, const IdScope& scope,
                        const IdScope& prefabScope, ObjectTable& table);
    std::vector<const Field*> FieldsOf(const ComponentType& type);
    void Add(ObjectTable& table, ObjectRecipe recipe, const SceneFileLocation& where);

    DocumentCache& documents_;
    ComponentSamples& samples_;
    AssetUses& assets_;
    // Across every table of the load.
    std::size_t valuesRead_ = 0;
};

}  // namespace engine

/*
 * Turns a scene file into a checked SceneDescription. ReadOrThrow reads the scene's objects and
 * its optional settings, then loads the prefabs recorded in the shared AssetUses as templates
 * until no new ones turn up, and only then runs the checks that need the whole description.
 * Problems travel as a thrown SceneFileError, which Read turns into an empty result.
 */
#include "engine/data/scene_file_reader.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/asset_uses.h"
#include "engine/data/component_samples.h"
#include "engine/data/document_cache.h"
#include "engine/data/field_reader.h"
#include "engine/data/object_reader.h"
#include "engine/data/reference_checker.h"
#include "engine/data/world_bound_checker.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Json = nlohmann::json;

void ReadResources(const Json& resources, const std::string& displayFile,
                   SceneDescription& description, AssetUses& assets) {
    const SceneFileLocation where{displayFile, {}, {}, "resources"};
    if (!resources.is_object()) {
        SceneFileError::Throw(where,
                              "expected an object of resource names and prefab paths, found " +
                                  FieldReader::Describe(resources));
    }
    for (const auto& [name, path] : resources.items()) {
        const SceneFileLocation entry{displayFile, {}, {}, "resources." + name};
        if (name.empty()) {
            SceneFileError::Throw(entry, "expected a resource name, found an empty one");
        }
        const std::string file = FieldReader::PrefabFile(path, entry);
        // Recording the file here is what makes the template loop in ReadOrThrow load it, even if
        // no object field names it.
        assets.emplace(file, entry);
        description.resources.emplace_back(name, file);
    }
}

void ReadLayerCollisions(const Json& pairs, const std::string& displayFile,
                         LayerCollisionMatrix& matrix) {
    const std::string expected = "expected a list of layer pairs [a, b] from 0 to " +
                                 std::to_string(SceneObject::kLayerCount - 1);
    if (!pairs.is_array()) {
        SceneFileError::Throw({displayFile, {}, {}, "ignoreLayerCollisions"},
                              expected + ", found " + FieldReader::Describe(pairs));
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Json& pair = pairs[i];
        // The order matters: the array and size tests guard the element accesses after them, and
        // the range is compared on the JSON values, so a number too large for int is refused
        // before get<int> could narrow it.
        const bool valid = pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                           pair[1].is_number_integer() && pair[0] >= 0 && pair[1] >= 0 &&
                           pair[0] < SceneObject::kLayerCount && pair[1] < SceneObject::kLayerCount;
        if (!valid) {
            SceneFileError::Throw(
                {displayFile, {}, {}, "ignoreLayerCollisions[" + std::to_string(i) + "]"},
                expected + ", found " + FieldReader::Describe(pair));
        }
        matrix.IgnoreLayerCollision(pair[0].get<int>(), pair[1].get<int>());
    }
}

}  // namespace

// `error` is written only on failure. Exceptions of other types pass through to the caller.
std::optional<SceneDescription> SceneFileReader::Read(const std::string& file,
                                                      SceneFileError& error) const {
    try {
        return ReadOrThrow(file);
    } catch (SceneFileError& failure) {
        error = std::move(failure);
        return std::nullopt;
    }
}

SceneDescription SceneFileReader::ReadOrThrow(const std::string& file) const {
    // No checked path exists yet, so an error here is reported under the name the caller gave.
    const std::string sceneFile = FieldReader::AssetFile(file, {file, {}, {}, {}});
    DocumentCache documents(assets_);
    ComponentSamples samples;
    AssetUses assets;
    ObjectReader objects(documents, samples, assets);
    const std::string displayFile = documents.DisplayPath(sceneFile);

    const Json& document = documents.Load(sceneFile, {});
    ObjectReader::CheckDocument(document, displayFile,
                                {"resources", "ignoreLayerCollisions", "queriesHitTriggers"});
    SceneDescription description;
    description.scene.file = sceneFile;
    std::vector<std::string> chain = {sceneFile};
    objects.ReadList(document["objects"], sceneFile, IdScope(), description.scene, chain);
    // The optional members are tested with contains first, because operator[] on a const JSON
    // object requires the key to exist.
    if (document.contains("resources")) {
        ReadResources(document["resources"], displayFile, description, assets);
    }
    if (document.contains("ignoreLayerCollisions")) {
        ReadLayerCollisions(document["ignoreLayerCollisions"], displayFile,
                            description.layerCollisions);
    }
    if (document.contains("queriesHitTriggers")) {
        const Json& setting = document["queriesHitTriggers"];
        if (!setting.is_boolean()) {
            SceneFileError::Throw(
                {displayFile, {}, {}, "queriesHitTriggers"},
                "expected true or false, found " + FieldReader::Describe(setting));
        }
        description.queriesHitTriggers = setting.get<bool>();
    }

    // Prefabs used as assets become templates, which may name further prefabs.
    for (bool added = true; added;) {
        added = false;
        // Iterates over a copy because ReadList can add to `assets` during the loop; prefabs found
        // that way wait for the next pass. If the scene uses A and A uses B, the first pass adds
        // A, the second B, and the third adds nothing and ends the loop.
        for (const auto& [prefab, usedAt] : AssetUses(assets)) {
            // Also what ends the loop when prefabs name each other as assets: each file becomes a
            // template once.
            if (description.templates.contains(prefab)) {
                continue;
            }
            const Json& prefabDocument = documents.Load(prefab, usedAt);
            ObjectReader::CheckPrefab(prefabDocument, documents.DisplayPath(prefab));
            ObjectTable table;
            table.file = prefab;
            // Each template starts a chain of its own from its own file, independent of the scene
            // or prefab that named it.
            std::vector<std::string> prefabChain = {prefab};
            objects.ReadList(prefabDocument["objects"], prefab, IdScope(), table, prefabChain);
            description.templates.emplace(prefab, std::move(table));
            added = true;
        }
    }
    // Has to follow the loop above, since resolving an asset reference looks its template up in
    // description.templates.
    ReferenceChecker(description, samples).Check();
    WorldBoundChecker::Check(description);
    return description;
}

}  // namespace engine

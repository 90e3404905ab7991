/*
 * Turns a scene file, or a single prefab file, into a SceneDescription and throws a SceneFileError
 * at the first fault. Each read starts with its own document cache, component samples and asset
 * uses, all handed to the object reader. Prefab paths collected in the asset uses feed a loop that
 * reads prefabs into templates until no new one turns up. The checks of the whole description come
 * last, because they need every template in place. The two public methods catch the thrown error
 * and pass it back through their error parameter.
 */
#include "engine/data/detail/scene_file_reader.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/detail/asset_uses.h"
#include "engine/data/detail/component_samples.h"
#include "engine/data/detail/document_cache.h"
#include "engine/data/detail/object_reader.h"
#include "engine/data/detail/reference_checker.h"
#include "engine/data/detail/single_copy_checker.h"
#include "engine/data/detail/world_bound_checker.h"
#include "engine/data/field_reader.h"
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
        assets.emplace(file, entry);
        // Two names may share a prefab: each gets its own entry here, while ReadTemplates makes
        // one table for the file.
        description.resources.emplace_back(name, file);
    }
}

// A file named as a prefab asset that is not shaped like one: the fault may
// be the name as much as the file, so the error points at the name and says
// what is wrong with the file.
void CheckPrefabAt(const Json& document, const std::string& displayFile,
                   const SceneFileLocation& usedAt) {
    try {
        ObjectReader::CheckPrefab(document, displayFile);
    } catch (const SceneFileError& failure) {
        SceneFileError::Throw(usedAt, "expected a prefab, found " + failure.Text());
    }
}

// Prefabs used as assets become templates, which may name further prefabs.
void ReadTemplates(DocumentCache& documents, ObjectReader& objects, AssetUses& assets,
                   SceneDescription& description) {
    // Passes repeat until one adds nothing. If the scene uses A and A uses B, the first pass reads
    // A and learns of B, the second reads B, and the third finds both present and ends. Prefabs
    // that name each other end the same way.
    for (bool added = true; added;) {
        added = false;
        // Walks a copy, since ReadList may add uses to assets during the pass; those wait for the
        // next one.
        for (const auto& [prefab, usedAt] : AssetUses(assets)) {
            if (description.templates.contains(prefab)) {
                continue;
            }
            const Json& prefabDocument = documents.Load(prefab, usedAt);
            CheckPrefabAt(prefabDocument, documents.DisplayPath(prefab), usedAt);
            ObjectTable table;
            table.file = prefab;
            std::vector<std::string> prefabChain = {prefab};
            // Indexing a const document does not check for a missing key, so the shape check above
            // has to come first.
            objects.ReadList(prefabDocument["objects"], prefab, IdScope(), table, prefabChain);
            description.templates.emplace(prefab, std::move(table));
            added = true;
        }
    }
}

}  // namespace

std::optional<SceneDescription> SceneFileReader::ReadTemplate(const std::string& prefab,
                                                              SceneFileError& error) const {
    try {
        return ReadTemplateOrThrow(prefab);
    } catch (SceneFileError& failure) {
        // Only SceneFileError becomes a result; other exceptions pass through. On success, error
        // is left as it was.
        error = std::move(failure);
        return std::nullopt;
    }
}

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
    // The location holds the path as given, because no display path is known until the path has
    // been accepted.
    const std::string sceneFile = FieldReader::AssetFile(file, {file, {}, {}, {}});
    DocumentCache documents(assets_);
    ComponentSamples samples;
    AssetUses assets;
    ObjectReader objects(documents, samples, assets);
    const std::string displayFile = documents.DisplayPath(sceneFile);

    const Json& document = documents.Load(sceneFile, {});
    const auto& settings = SceneSettingRegistry::Instance().settings();
    std::vector<std::string> keys = {"resources"};
    for (const SceneSettingRegistry::Setting& setting : settings) {
        keys.push_back(setting.key);
    }
    ObjectReader::CheckDocument(document, displayFile, keys);
    SceneDescription description;
    description.scene.file = sceneFile;
    std::vector<std::string> chain = {sceneFile};
    objects.ReadList(document["objects"], sceneFile, IdScope(), description.scene, chain);
    if (document.contains("resources")) {
        ReadResources(document["resources"], displayFile, description, assets);
    }
    for (const SceneSettingRegistry::Setting& setting : settings) {
        // A setting whose key is absent is still read, with a null value, so its reader decides
        // what absence means and the list keeps one entry per registered setting.
        const Json* value = document.contains(setting.key) ? &document[setting.key] : nullptr;
        description.settings.push_back(
            setting.read(value, {displayFile, {}, {}, setting.key}, assets_));
    }

    // Has to follow the objects and the resources, which put the first prefab uses into assets.
    ReadTemplates(documents, objects, assets, description);
    SingleCopyChecker::Check(description);
    ReferenceChecker(description, samples).Check();
    WorldBoundChecker::Check(description);
    return description;
}

SceneDescription SceneFileReader::ReadTemplateOrThrow(const std::string& prefab) const {
    const std::string file = FieldReader::AssetFile(prefab, {prefab, {}, {}, {}});
    DocumentCache documents(assets_);
    ComponentSamples samples;
    AssetUses assets;
    ObjectReader objects(documents, samples, assets);
    const std::string displayFile = documents.DisplayPath(file);
    // Checked directly, not through CheckPrefabAt, so a fault is reported in the prefab itself: no
    // other file named it.
    ObjectReader::CheckPrefab(documents.Load(file, {}), displayFile);
    // Seeding the uses with the prefab lets ReadTemplates treat it like one a scene had named.
    assets.emplace(file, SceneFileLocation{displayFile, {}, {}, {}});
    SceneDescription description;
    description.scene.file = file;
    ReadTemplates(documents, objects, assets, description);
    SingleCopyChecker::Check(description);
    ReferenceChecker(description, samples).Check();
    WorldBoundChecker::Check(description);
    return description;
}

}  // namespace engine

/*
 * Runs a load in two steps: SceneFileReader turns a file into a checked SceneDescription or fills
 * in the error, then SceneBuilder makes objects from the description. Load does both at once,
 * while Prepare keeps the description so that Build can repeat the second step without reading
 * again. A failed read is logged and returned before any builder exists.
 */
#include "engine/data/scene_loader.h"

#include "engine/data/detail/scene_builder.h"
#include "engine/data/detail/scene_file_reader.h"
#include "engine/data/detail/template_cache.h"
#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace engine {

std::optional<LoadedScene> SceneLoader::Load(const std::string& file) const {
    // Filled in but dropped here, as the other overload has already logged it.
    SceneFileError error;
    return Load(file, error);
}

std::optional<LoadedScene> SceneLoader::Load(const std::string& file, SceneFileError& error) const {
    std::optional<SceneDescription> description = SceneFileReader(assets_).Read(file, error);
    if (!description) {
        Log::Error(error.Text());
        return std::nullopt;
    }
    return SceneBuilder(*description).Build();
}

std::shared_ptr<const PreparedScene> SceneLoader::Prepare(const std::string& file,
                                                          SceneFileError& error) const {
    std::optional<SceneDescription> description = SceneFileReader(assets_).Read(file, error);
    if (!description) {
        Log::Error(error.Text());
        return nullptr;
    }
    return std::make_shared<const PreparedScene>(std::move(*description));
}

LoadedScene SceneLoader::Build(const PreparedScene& scene) {
    return SceneBuilder(scene.description()).Build();
}

SceneObject* SceneLoader::LoadTemplate(const std::string& file, SceneFileError& error) const {
    std::optional<SceneDescription> description =
        SceneFileReader(assets_).ReadTemplate(file, error);
    if (!description) {
        Log::Error(error.Text());
        return nullptr;
    }
    // Taken from the description's own table, not from the `file` argument.
    const std::string prefab = description->scene.file;
    return SceneBuilder(*description).BuildTemplate(prefab);
}

std::string SceneLoader::TemplateFile(const SceneObject& root) {
    // The cache is state of the current world, so the answer depends on which world is current.
    return World::Current().State<TemplateCache>().AssetOf(root);
}

}  // namespace engine

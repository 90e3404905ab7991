/*
 * Overlays a bundle's files on a copy of the assets read at construction, loads the scene into a
 * fresh world, steps it, and grades the run by the error lines logged. Disk is read only in the
 * constructor; each run edits its own copy of the source, so one input's files never reach the
 * next. The log sink is replaced for the length of the run, and its count decides the outcome.
 */
#include "fuzz/scene/scene_run.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "app/session/scene_types.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/log.h"
#include "engine/platform/random_generator.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"
#include "fuzz/scene/scene_bundle.h"

namespace engine::fuzz {

SceneRun::SceneRun(const std::filesystem::path& assetsRoot, bool echoErrors)
    : echoErrors_(echoErrors) {
    RegisterSceneTypes();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsRoot)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string path = entry.path().lexically_relative(assetsRoot).generic_string();
        std::ifstream stream(entry.path(), std::ios::binary);
        shipped_.Set(path,
                     {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()});
        if ((path.starts_with("prefabs/") || path.starts_with("levels/")) &&
            path.ends_with(".json")) {
            // Drops the five characters of ".json": "levels/a.json" is kept as "levels/a".
            prefabs_.push_back(path.substr(0, path.size() - 5));
        }
    }
}

SceneRun::Result SceneRun::Run(std::string_view input) const {
    MemoryAssetSource assets = shipped_;
    const std::vector<std::string_view> files = SceneBundle::Split(input);
    assets.Set(SceneBundle::kScene, std::string(files.front()));
    // Piece 0 is the scene, so prefab numbers start at 1.
    for (std::size_t i = 1; i < files.size(); ++i) {
        assets.Set(SceneBundle::PrefabAsset(i) + ".json", std::string(files[i]));
    }

    int errors = 0;
    Result result;
    const LogSink previous = Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) {
            return;
        }
        if (errors++ == 0) {
            result.firstError = message;
        }
        if (echoErrors_) {
            std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(message.size()),
                         message.data());
        }
    });
    {
        // The inner scope destroys the world before the old sink returns, so lines logged during
        // teardown still reach this run's sink.
        World world;
        InstallStandardSystems(world);
        // Reseeded before loading, so an input draws the same numbers on every run, whatever ran
        // before it.
        Random::InitState(0);
        const std::optional<LoadedScene> loaded = SceneLoader(assets).Load(SceneBundle::kScene);
        if (!loaded) {
            // A refusal should log exactly one line; zero or two both count as bad.
            result.outcome = errors == 1 ? Outcome::Rejected : Outcome::RejectedBadly;
        } else {
            world.StepFrames(kFrames);
            // The count includes loading, so a scene that loads but logs an error there is not
            // Loaded either.
            result.outcome = errors == 0 ? Outcome::Loaded : Outcome::RanWithErrors;
        }
    }
    Log::SetSink(previous);
    return result;
}

}  // namespace engine::fuzz

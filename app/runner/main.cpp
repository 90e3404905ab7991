// The headless runner: loads a scene file, steps it frame by frame at the
// fixed step without a window and prints the log as it goes.
//
//   runner <scene.json> [--frames N] [--seed S]
//
// Exit codes: 0 when the scene loaded and ran, 1 when it could not be loaded
// (the error line says why), 2 for bad arguments.

#include <cstdio>
#include <string>
#include <string_view>

#include "app/runner/runner_arguments.h"
#include "app/runner/scene_path.h"
#include "app/runner/scene_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/log.h"
#include "engine/platform/random_generator.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<RunnerArguments> arguments = RunnerArguments::Parse(argc, argv, problem);
    if (!arguments) {
        std::fprintf(stderr, "runner: %s\n%s\n", problem.c_str(), RunnerArguments::kUsage);
        return 2;
    }

    RegisterSceneTypes();
    engine::World world;
    engine::InstallStandardSystems(world);
    engine::Log::SetSink([&world](engine::LogLevel level, std::string_view message) {
        std::printf("[frame %d] %.*s: %.*s\n", world.frameCount(),
                    static_cast<int>(engine::ToString(level).size()),
                    engine::ToString(level).data(), static_cast<int>(message.size()),
                    message.data());
        std::fflush(stdout);
    });
    engine::Random::InitState(arguments->seed);

    if (const std::string unusable = ScenePath::Problem(arguments->scene); !unusable.empty()) {
        engine::Log::Error(unusable);
        engine::Log::SetSink({});
        return 1;
    }
    const ScenePath scene = ScenePath::Of(arguments->scene);
    const engine::DirectoryAssetSource assets(scene.assetsRoot);
    const std::optional<engine::LoadedScene> loaded = engine::SceneLoader(assets).Load(scene.file);
    if (!loaded) {
        engine::Log::SetSink({});
        return 1;
    }
    engine::Log::Info("Loaded " + assets.DisplayPath(scene.file) + ": " +
                      std::to_string(loaded->objects.size()) + " objects");
    world.StepFrames(arguments->frames);
    char summary[96];
    std::snprintf(summary, sizeof summary, "Ran %d frames, %.2f s of game time", arguments->frames,
                  world.time());
    engine::Log::Info(summary);
    engine::Log::SetSink({});
    return 0;
}

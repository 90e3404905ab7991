// The headless runner: loads a scene file, steps it frame by frame at the
// fixed step without a window and prints the log as it goes. Run with --help
// for the options, the limits of the files it reads and the exit codes.
//
// With --replay it plays the input script FILE (the game window's format) as
// a player's finger and ends with one line saying how the game ended, after
// the log. --level starts at level K of the scene's list, counted from 1.

#include <cstdio>
#include <string>
#include <string_view>

#include "app/game/input_script.h"
#include "app/runner/replay_run.h"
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
    if (arguments->help) {
        std::fputs(RunnerArguments::Help().c_str(), stdout);
        return 0;
    }

    std::optional<InputScript> replay;
    if (!arguments->replay.empty()) {
        replay = InputScript::Load(arguments->replay, problem);
        if (!replay) {
            std::fprintf(stderr, "runner: %s\n", problem.c_str());
            return 2;
        }
    }

    RegisterSceneTypes();
    engine::World world;
    engine::InstallStandardSystems(world);
    engine::Random::InitState(arguments->seed);

    // What the load says goes to standard error, as the game window writes
    // it; the log of the run that follows goes to standard output.
    if (const std::string unusable = ScenePath::Problem(arguments->scene); !unusable.empty()) {
        engine::Log::Error(unusable);
        return 1;
    }
    const ScenePath scene = ScenePath::Of(arguments->scene);
    const engine::DirectoryAssetSource assets(scene.assetsRoot);
    const std::optional<engine::LoadedScene> loaded = engine::SceneLoader(assets).Load(scene.file);
    if (!loaded) {
        return 1;
    }
    engine::Log::SetSink([&world](engine::LogLevel level, std::string_view message) {
        std::printf("[frame %d] %.*s: %.*s\n", world.frameCount(),
                    static_cast<int>(engine::ToString(level).size()),
                    engine::ToString(level).data(), static_cast<int>(message.size()),
                    message.data());
        std::fflush(stdout);
    });
    engine::Log::Info("Loaded " + assets.DisplayPath(scene.file) + ": " +
                      std::to_string(loaded->objects.size()) + " objects");
    if (arguments->level > 0 && !ReplayRun::ChooseLevel(arguments->level, problem)) {
        engine::Log::SetSink({});
        std::fprintf(stderr, "runner: %s\n", problem.c_str());
        return 2;
    }
    const int startFrame = world.frameCount();
    std::optional<ReplayOutcome> outcome;
    if (replay) {
        const int frames =
            arguments->framesGiven ? arguments->frames : ReplayRun::DefaultFrames(*replay);
        outcome = ReplayRun::Play(world, *replay, frames);
    } else {
        world.StepFrames(arguments->frames);
    }
    char summary[96];
    std::snprintf(summary, sizeof summary, "Ran %d frames, %.2f s of game time",
                  world.frameCount() - startFrame, world.time());
    engine::Log::Info(summary);
    engine::Log::SetSink({});
    if (outcome) {
        std::printf("%s\n", outcome->Line().c_str());
    }
    return 0;
}

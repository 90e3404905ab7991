// The headless runner: loads a scene file, steps it frame by frame at the
// fixed step without a window and prints the log as it goes. Run with --help
// for the options and the limits of the files it reads.
//
// With --replay it plays the input script FILE (the game window's format) as
// a player's finger and ends with one line saying how the game ended, after
// the log. --level starts at level K of the scene's list, counted from 1.
// --profile FILE plays from the player's profile kept in FILE and saves it
// there; without it nothing is read or saved. --schema writes the JSON
// Schema of every type a scene file may name.
//
// Exit codes: 0 when the scene loaded and ran (whatever the outcome), 1 when
// it could not be loaded (the error line says why), 2 for bad arguments, a bad
// replay file or a level the scene does not have.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/runner/runner_arguments.h"
#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "app/session/profile_file.h"
#include "app/session/scene_schema.h"
#include "engine/platform/log.h"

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
    if (arguments->schema) {
        GameSession::RegisterTypes();
        std::fputs(SceneSchema::Write().c_str(), stdout);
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

    std::optional<ProfileFile> profile;
    if (!arguments->profile.empty()) {
        profile.emplace(arguments->profile);
    }
    // What the load says goes to standard error, as the game window writes
    // it; the log of the run that follows goes to standard output.
    GameSession session(
        {arguments->scene, arguments->seed, nullptr, profile ? &*profile : nullptr});
    if (!session.Load()) {
        return 1;
    }
    engine::Log::SetSink([](engine::LogLevel level, std::string_view message) {
        std::printf("%s\n", GameSession::LogLine(level, message).c_str());
        std::fflush(stdout);
    });
    engine::Log::Info("Loaded " + session.sceneDisplayPath() + ": " +
                      std::to_string(session.loadedObjectCount()) + " objects");
    if (arguments->level > 0 && !session.ChooseLevel(arguments->level, problem)) {
        engine::Log::SetSink({});
        std::fprintf(stderr, "runner: --level %d: %s\n", arguments->level, problem.c_str());
        return 2;
    }
    engine::World& world = session.world();
    const int startFrame = world.frameCount();
    if (replay) {
        const int frames =
            arguments->framesGiven ? arguments->frames : GameSession::DefaultFrames(*replay);
        session.Play(*replay, frames);
    } else {
        world.StepFrames(arguments->frames);
    }
    char summary[96];
    std::snprintf(summary, sizeof summary, "Ran %d frames, %.2f s of game time",
                  world.frameCount() - startFrame, world.time());
    engine::Log::Info(summary);
    engine::Log::SetSink({});
    if (replay) {
        std::printf("%s\n", session.outcome().Line().c_str());
    }
    return 0;
}

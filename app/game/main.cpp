// The game in a desktop window: loads a scene file (the game's own by
// default), opens the SDL window with the GL renderer and runs the main loop,
// optionally fed by an input script. Run with --help for the options and the
// script format.
//
// Exit codes: 0 when the scene played, 1 when it could not be loaded (the
// error line says why), the window could not open or a screenshot failed
// (the game stops there), 2 for bad arguments or a bad script.

#include <cstdio>
#include <optional>
#include <string>

#include "app/game/game_arguments.h"
#include "app/game/input_script.h"
#include "app/game/screenshot_file.h"
#include "app/game/script_player.h"
#include "app/runner/scene_path.h"
#include "app/runner/scene_types.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_device.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/log.h"
#include "engine/platform/random_generator.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"
#include "engine/window/main_loop.h"
#include "engine/window/sdl_window.h"
#include "game/tutorial/hand_controller.h"

namespace {

std::optional<InputScript> LoadScript(const std::string& path, std::string& problem) {
    if (path.empty()) {
        return InputScript();
    }
    return InputScript::Load(path, problem);
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<GameArguments> arguments = GameArguments::Parse(argc, argv, problem);
    if (!arguments) {
        std::fprintf(stderr, "game: %s\n%s\n", problem.c_str(), GameArguments::kUsage);
        return 2;
    }
    if (arguments->help) {
        std::fputs(GameArguments::Help().c_str(), stdout);
        return 0;
    }
    const std::optional<InputScript> script = LoadScript(arguments->script, problem);
    if (!script) {
        std::fprintf(stderr, "game: %s\n", problem.c_str());
        return 2;
    }
    if (arguments->frames > 0 && script->lastFrame() > arguments->frames) {
        engine::Log::Warning("The input script runs to frame " +
                             std::to_string(script->lastFrame()) + ", but the game stops after " +
                             std::to_string(arguments->frames) +
                             "; its later events are not played");
    }

    // The scene is loaded before the window opens, so a bad file ends the
    // game with its error line and no window flashing up.
    RegisterSceneTypes();
    HandController::isShowHand = arguments->hand;
    engine::World world;
    engine::InstallStandardSystems(world);
    engine::Random::InitState(arguments->seed);
    const std::string sceneFile = arguments->scene.empty() ? GAME_SCENE : arguments->scene;
    if (const std::string unusable = ScenePath::Problem(sceneFile); !unusable.empty()) {
        engine::Log::Error(unusable);
        return 1;
    }
    const ScenePath scene = ScenePath::Of(sceneFile);
    const engine::DirectoryAssetSource assets(scene.assetsRoot);
    if (!engine::SceneLoader(assets).Load(scene.file)) {
        return 1;
    }

    engine::SdlWindow::Options windowOptions;
    if (arguments->width > 0) {
        windowOptions.width = arguments->width;
        windowOptions.height = arguments->height;
    }
    const auto window = engine::SdlWindow::Create(windowOptions);
    if (!window) {
        return 1;
    }
    engine::GlRenderer renderer;
    if (!renderer.ok()) {
        return 1;
    }
    // Without a sound device the world keeps its silent null device.
    if (auto speaker = engine::OpenAlAudioDevice::Create()) {
        world.State<engine::AudioSystem>().SetDevice(std::move(speaker));
    }

    const ScriptPlayer player(*script);
    engine::MainLoop::Options loopOptions;
    loopOptions.maxFrames = arguments->frames;
    loopOptions.beforeFrame = [&player](int frame) { player.Feed(frame); };
    // The last frame's screenshot follows the script's for that frame, under
    // the same rules.
    loopOptions.afterFrame = [&](int frame) {
        const bool scripted = player.Capture(frame, renderer);
        const bool last = frame == arguments->frames && !arguments->screenshot.empty();
        return scripted && (!last || ScreenshotFile::Write(renderer, arguments->screenshot));
    };
    return engine::MainLoop::Run(*window, world, renderer, loopOptions);
}

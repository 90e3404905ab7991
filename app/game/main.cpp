// The game in a desktop window: loads a scene file (the game's own by
// default), opens the SDL window with the GL renderer and runs the main loop,
// optionally fed by an input script. A level file edited while it runs is
// loaded again and rebuilt. Run with --help for the options and the script
// format.
//
// Exit codes: 0 when the scene played, 1 when it could not be loaded (the
// error line says why), the window could not open or a screenshot failed
// (the game stops there), 2 for bad arguments, a bad script or a level the
// scene does not have.

#include <cstdio>
#include <optional>
#include <string>

#include "app/game/game_arguments.h"
#include "app/game/load_error_notice.h"
#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "app/session/screenshot_file.h"
#include "app/session/script_player.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_device.h"
#include "engine/platform/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/window/main_loop.h"
#include "engine/window/sdl_window.h"
#include "game/tutorial/hand_controller.h"

namespace {

// About twice a second at the fixed step: soon enough for an edit to show
// while the designer looks, rare enough to cost nothing.
constexpr int kFramesBetweenLevelChecks = 30;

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
    GameSession session(
        {arguments->scene.empty() ? std::string(GAME_SCENE) : arguments->scene, arguments->seed});
    if (!session.Load()) {
        return 1;
    }
    if (arguments->level > 0 && !session.ChooseLevel(arguments->level, problem)) {
        std::fprintf(stderr, "game: --level %d: %s\n", arguments->level, problem.c_str());
        return 2;
    }
    HandController::Settings().isShowHand = arguments->hand;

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
        session.world().State<engine::AudioSystem>().SetDevice(std::move(speaker));
    }

    const ScriptPlayer player(*script);
    LoadErrorNotice notice;
    engine::MainLoop::Options loopOptions;
    loopOptions.maxFrames = arguments->frames;
    loopOptions.beforeFrame = [&](int frame) {
        const bool forced = window->TakeRefreshRequest();
        if (forced || frame % kFramesBetweenLevelChecks == 0) {
            std::string loadError;
            if (session.ReloadChangedLevels(forced, loadError) != GameSession::Reload::Unchanged) {
                notice.Show(loadError);
            }
        }
        player.Feed(frame);
    };
    // The last frame's screenshot follows the script's for that frame, under
    // the same rules.
    loopOptions.afterFrame = [&](int frame) {
        const bool scripted = player.Capture(frame, renderer);
        const bool last = frame == arguments->frames && !arguments->screenshot.empty();
        return scripted && (!last || ScreenshotFile::Write(renderer, arguments->screenshot));
    };
    return engine::MainLoop::Run(*window, session.world(), renderer, loopOptions);
}

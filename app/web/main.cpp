// The game in a web page: the game's scene, packed into the build under
// /assets, played on the page's canvas with the GL renderer over WebGL 2.
// The page (shell.html) holds the canvas and the status element the game
// writes its state to.

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "app/web/page_query.h"
#include "app/web/page_status.h"
#include "app/web/page_test_hooks.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_device.h"
#include "engine/platform/java_bridge.h"
#include "engine/render/gl_renderer.h"
#include "engine/web/audio_unlock.h"
#include "engine/web/web_canvas.h"
#include "engine/web/web_java_bridge.h"
#include "engine/web/web_main_loop.h"

namespace {

// Everything the page keeps for its whole life; the browser's loop calls
// into it long after main has returned.
struct WebGame {
    GameSession session{{"/assets/scenes/game.json", 0}};
    engine::WebJavaBridge bridge;
    std::unique_ptr<engine::WebCanvas> canvas;
    std::unique_ptr<engine::GlRenderer> renderer;
    PageStatus status;
};

// One line above the canvas, for an address the game cannot follow.
EM_JS(void, ShowPageNotice, (const char* line), {
    var notice = document.getElementById("notice");
    if (!notice) {
        notice = document.createElement("div");
        notice.id = "notice";
        notice.setAttribute("role", "status");
        notice.style.cssText = "position:fixed;top:0;left:0;right:0;padding:6px 10px;" +
                               "background:#7a1010;color:#fff;font:14px sans-serif;z-index:10";
        document.body.appendChild(notice);
    }
    notice.textContent = UTF8ToString(line);
});

}  // namespace

int main() {
    static WebGame game;
    // The canvas comes first: the scene reads the screen's size as it loads.
    game.canvas = engine::WebCanvas::Create("#canvas");
    if (!game.canvas || !game.session.Load()) {
        return 1;
    }
    engine::JavaBridge::SetCurrent(&game.bridge);
    // Before the first step, when the controller builds the first level.
    if (const int level = PageQuery::Level(); level > 0) {
        std::string problem;
        if (!game.session.ChooseLevel(level, problem)) {
            const std::string line =
                "?level=" + std::to_string(level) + ": " + problem + "; playing level 1";
            ShowPageNotice(line.c_str());
            game.session.ChooseLevel(1, problem);
        }
    }
    game.renderer = std::make_unique<engine::GlRenderer>();
    if (!game.renderer->ok()) {
        return 1;
    }
    if (auto speaker = engine::OpenAlAudioDevice::Create()) {
        game.session.world().State<engine::AudioSystem>().SetDevice(std::move(speaker));
        engine::AudioUnlock::Install();
    }
    PageTestHooks::Install();
    engine::WebMainLoop::Start(*game.canvas, game.session.world(), *game.renderer,
                               {[](int frame) {
                                    game.status.Update(frame);
                                    PageTestHooks::AfterStep(frame);
                                },
                                PageTestHooks::MayStep});
    return 0;
}

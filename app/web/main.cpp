// The game in a web page: the game's scene, packed into the build under
// /assets, played on the page's canvas with the GL renderer over WebGL 2.
// The page (shell.html) holds the canvas and the status element the game
// writes its state to.

#include <memory>

#include "app/runner/scene_path.h"
#include "app/runner/scene_types.h"
#include "app/web/page_query.h"
#include "app/web/page_status.h"
#include "app/web/page_test_hooks.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/world.h"
#include "engine/systems/standard_systems.h"
#include "engine/web/web_canvas.h"
#include "engine/web/web_java_bridge.h"
#include "engine/web/web_main_loop.h"
#include "game/flow/game_manager.h"

namespace {

// Everything the page keeps for its whole life; the browser's loop calls
// into it long after main has returned.
struct WebGame {
    engine::WebJavaBridge bridge;
    engine::World world;
    std::unique_ptr<engine::WebCanvas> canvas;
    std::unique_ptr<engine::GlRenderer> renderer;
    PageStatus status;
};

}  // namespace

int main() {
    RegisterSceneTypes();
    static WebGame game;
    engine::JavaBridge::SetCurrent(&game.bridge);
    engine::InstallStandardSystems(game.world);
    // The canvas comes first: the scene reads the screen's size as it loads.
    game.canvas = engine::WebCanvas::Create("#canvas");
    if (!game.canvas) {
        return 1;
    }
    const ScenePath scene = ScenePath::Of("/assets/scenes/game.json");
    const engine::DirectoryAssetSource assets(scene.assetsRoot);
    if (!engine::SceneLoader(assets).Load(scene.file)) {
        return 1;
    }
    // Before the first step, when the controller builds the first level.
    if (GameManager* manager = GameManager::Instance(); manager && PageQuery::Level() > 0) {
        manager->PlayerProfile.Level = PageQuery::Level() - 1;
    }
    game.renderer = std::make_unique<engine::GlRenderer>();
    if (!game.renderer->ok()) {
        return 1;
    }
    PageTestHooks::Install();
    engine::WebMainLoop::Start(*game.canvas, game.world, *game.renderer,
                               {[](int frame) {
                                    game.status.Update(frame);
                                    PageTestHooks::AfterStep(frame);
                                },
                                PageTestHooks::MayStep});
    return 0;
}

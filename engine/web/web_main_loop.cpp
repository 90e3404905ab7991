#include "engine/web/web_main_loop.h"

#include <emscripten/html5.h>

#include <utility>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/web/frame_clock.h"
#include "engine/web/web_canvas.h"

namespace engine {
namespace {

struct Loop {
    WebCanvas& canvas;
    World& world;
    Renderer& renderer;
    WebMainLoop::Options options;
    FrameClock clock;
    bool paused = false;
};

EM_BOOL OnAnimationFrame(double now, void* data) {
    Loop& loop = *static_cast<Loop*>(data);
    if (loop.canvas.hidden()) {
        loop.paused = true;
        return EM_TRUE;
    }
    if (loop.paused) {
        loop.paused = false;
        loop.clock.Resume();
    }
    const int steps = loop.clock.StepsFor(now);
    int runnable = 0;
    while (runnable < steps && (!loop.options.mayStep ||
                                loop.options.mayStep(loop.world.frameCount() + 1 + runnable))) {
        ++runnable;
    }
    if (runnable < steps) {
        loop.paused = true;
    }
    RenderSystem& rendering = loop.world.System<RenderSystem>();
    for (int i = 0; i < runnable; ++i) {
        // The page shows only what the last step of an animation frame drew:
        // the steps before it build their frames as always, but drawing them
        // would only slow a frame that is late already.
        rendering.SetRenderer(i + 1 == runnable ? &loop.renderer : nullptr);
        loop.world.Step();
        if (loop.options.afterStep) {
            loop.options.afterStep(loop.world.frameCount());
        }
    }
    return EM_TRUE;
}

}  // namespace

void WebMainLoop::Start(WebCanvas& canvas, World& world, Renderer& renderer, Options options) {
    world.System<RenderSystem>().SetRenderer(&renderer);
    // The loop lives as long as the page: the browser calls it until the
    // page closes, and nothing is left to run after that.
    auto* loop =
        new Loop{canvas, world, renderer, std::move(options), FrameClock(world.fixedDeltaTime())};
    emscripten_request_animation_frame_loop(OnAnimationFrame, loop);
}

}  // namespace engine

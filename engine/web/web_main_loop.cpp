/*
 * Steps the world from the browser's animation frame callback. Start allocates the loop state and
 * registers the callback; from then on each frame checks for a pause, asks the clock for a step
 * count and runs that many steps.
 */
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
    WebMainLoop::Options options;
    FrameClock clock;
    bool paused = false;
};

EM_BOOL OnAnimationFrame(double now, void* data) {
    Loop& loop = *static_cast<Loop*>(data);
    if (loop.canvas.hidden()) {
        loop.paused = true;
        // True asks for the next frame; false would end the loop for good.
        return EM_TRUE;
    }
    if (loop.paused) {
        loop.paused = false;
        loop.clock.Resume();
    }
    const int steps = loop.clock.StepsFor(now);
    for (int i = 0; i < steps; ++i) {
        if (loop.options.mayStep && !loop.options.mayStep(loop.world.frameCount() + 1)) {
            // Marked as paused, so the next frame resets the clock and gets one step: time spent
            // held is not caught up.
            loop.paused = true;
            break;
        }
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
    auto* loop = new Loop{canvas, world, std::move(options), FrameClock(world.fixedDeltaTime())};
    emscripten_request_animation_frame_loop(OnAnimationFrame, loop);
}

}  // namespace engine

/*
 * Drives a world from a desktop window: each pass polls events, steps the world once, swaps
 * buffers and sleeps off what is left of the step time. The renderer is attached only while Run is
 * on the stack.
 */
#include "engine/window/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/window/sdl_window.h"

namespace engine {

int MainLoop::Run(SdlWindow& window, World& world, Renderer& renderer, const Options& options) {
    RenderSystem& rendering = world.System<RenderSystem>();
    rendering.SetRenderer(&renderer);
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(world.fixedDeltaTime()));
    int frames = 0;
    int result = 0;
    while (window.PollEvents()) {
        if (window.minimized()) {
            // Sleeps between polls, so a minimised window does not spin the processor.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const auto start = Clock::now();
        if (options.beforeFrame) {
            options.beforeFrame(world.frameCount() + 1);
        }
        world.Step();
        ++frames;
        if (options.afterFrame && !options.afterFrame(world.frameCount())) {
            // The loop ends only after the swap below, so the failing frame is still shown.
            result = 1;
        }
        window.SwapBuffers();
        if (result != 0 || (options.maxFrames > 0 && frames >= options.maxFrames)) {
            break;
        }
        // Swap intervals are not honoured everywhere (virtual displays), so
        // pace to the game's step as well.
        const auto spent = Clock::now() - start;
        // With a step of 20 ms and 5 ms spent, this sleeps 15 ms; a slow frame is not made up for
        // later.
        if (spent < frameBudget) {
            std::this_thread::sleep_for(frameBudget - spent);
        }
    }
    rendering.SetRenderer(nullptr);
    return result;
}

}  // namespace engine

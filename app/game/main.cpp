#include <cstdlib>
#include <cstring>
#include <string>

#include "app/game/test_scene.h"
#include "engine/platform/log.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/world.h"
#include "engine/window/main_loop.h"
#include "engine/window/sdl_window.h"

namespace {

void PrintUsage() {
    engine::Log::Info(
        "usage: game [--frames N] [--screenshot FILE.png] [--size WIDTHxHEIGHT]\n"
        "  --frames N        stop after N frames\n"
        "  --screenshot F    write the last frame to F (with --frames)\n"
        "  --size WxH        window size in points (default 540x960)");
}

}  // namespace

int main(int argc, char** argv) {
    engine::SdlWindow::Options windowOptions;
    engine::MainLoop::Options loopOptions;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            loopOptions.maxFrames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue) {
            loopOptions.screenshotPath = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &windowOptions.width, &windowOptions.height) != 2) {
                PrintUsage();
                return 2;
            }
        } else {
            PrintUsage();
            return 2;
        }
    }
    if (!loopOptions.screenshotPath.empty() && loopOptions.maxFrames <= 0) {
        loopOptions.maxFrames = 1;
    }

    auto window = engine::SdlWindow::Create(windowOptions);
    if (!window) {
        return 1;
    }
    engine::GlRenderer renderer;
    if (!renderer.ok()) {
        return 1;
    }
    engine::World world;
    TestScene::Build(world);
    return engine::MainLoop::Run(*window, world, renderer, loopOptions);
}

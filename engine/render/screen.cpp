/*
 * Static access to the screen values held by the current world's RenderSystem; the system is
 * looked up on every call, so changing the current world changes which size and dpi are read or
 * set.
 */
#include "engine/render/screen.h"

#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

int Screen::width() {
    return World::Current().System<RenderSystem>().screenWidth();
}

int Screen::height() {
    return World::Current().System<RenderSystem>().screenHeight();
}

void Screen::SetSize(int width, int height) {
    World::Current().System<RenderSystem>().SetScreenSize(width, height);
}

float Screen::dpi() {
    return World::Current().System<RenderSystem>().screenDpi();
}

void Screen::SetDpi(float dpi) {
    World::Current().System<RenderSystem>().SetScreenDpi(dpi);
}

}  // namespace engine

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

}  // namespace engine

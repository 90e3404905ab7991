#include "engine/render/screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) {
    dpi_ = dpi > 0.0f ? dpi : 0.0f;
}

}  // namespace engine

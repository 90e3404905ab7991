#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

bool Screenshot::WritePng(const Texture& image, const std::string& path) {
    const int width = image.width();
    const int height = image.height();
    // Textures keep GL's bottom-up rows; PNG rows run top-down.
    std::vector<Color32> flipped(image.pixels().size());
    for (int y = 0; y < height; ++y) {
        const auto* source = &image.pixels()[static_cast<std::size_t>(height - 1 - y) * width];
        std::copy(source, source + width, &flipped[static_cast<std::size_t>(y) * width]);
    }
    // The writer opens the file with the C library, which says why it could not.
    errno = 0;
    if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(), width * 4) == 0) {
        Log::Error("Screenshot: cannot write " + path +
                   (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()));
        return false;
    }
    return true;
}

bool Screenshot::Capture(Renderer& renderer, const std::string& path) {
    const std::optional<Texture> pixels = renderer.ReadPixels();
    if (!pixels) {
        Log::Error("Screenshot: the renderer has no pixels to read");
        return false;
    }
    return WritePng(*pixels, path);
}

}  // namespace engine

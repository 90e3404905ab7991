#include "engine/render/screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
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
    // The image is encoded in memory and written here, since the encoder's
    // own file writing trusts every write and the close, and reports a full
    // disk as success.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, flipped.data(), width * 4) == 0) {
        Log::Error("Screenshot: cannot write " + path + ": the image cannot be encoded");
        return false;
    }
    return WriteFile(png, path);
}

bool Screenshot::WriteFile(const std::string& bytes, const std::string& path) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        Log::Error("Screenshot: cannot write " + path +
                   (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string()));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // What is still buffered reaches the disk only at the close, which is
    // where a full disk is often first told.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) {
        return true;
    }
    const int reason = errno;
    // A cut-off picture is worse than none: it looks like a screenshot.
    std::remove(path.c_str());
    Log::Error("Screenshot: cannot write " + path +
               (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()));
    return false;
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

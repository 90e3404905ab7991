/*
 * Holds pixels on the CPU under an id from a process-wide counter. Accepted pixel and filter
 * changes raise the version, so a reader that remembers both numbers can tell when its copy is out
 * of date.
 */
#include "engine/render/texture.h"

#include <atomic>

#include "engine/platform/log.h"

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    // Atomic, so textures made on different threads get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// Sizes below one become one. The pixel count reads width_ and height_, so they must stay declared
// before pixels_.
Texture::Texture(int width, int height)
    : id_(NextTextureId()),
      width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color32(255, 255, 255, 255)) {}

void Texture::SetFilterMode(FilterMode mode) {
    filterMode_ = mode;
    ++version_;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color32(0, 0, 0, 0);
    }
    // In a texture 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    ++version_;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture.SetPixels: the pixel count does not match width * height.");
        return;
    }
    pixels_ = std::move(pixels);
    ++version_;
}

std::shared_ptr<Texture> Texture::White() {
    static const std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1);
    return white;
}

}  // namespace engine

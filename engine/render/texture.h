#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// RGBA8 image, rows from the bottom up as GL expects. A new texture is white,
// so drawing it tinted gives exactly the tint.
class Texture {
public:
    Texture(int width, int height);

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);

    const std::vector<Color32>& pixels() const { return pixels_; }
    // Out-of-range coordinates are ignored on write and read as clear.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Logs an error and keeps the old pixels when the count is not width * height.
    void SetPixels(std::vector<Color32> pixels);

    // One white pixel shared by everything that draws untextured.
    static std::shared_ptr<Texture> White();

private:
    std::uint64_t id_;
    std::uint64_t version_ = 0;
    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::vector<Color32> pixels_;
};

}  // namespace engine

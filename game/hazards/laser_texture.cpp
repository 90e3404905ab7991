#include "game/hazards/laser_texture.h"

#include <vector>

#include "engine/math/color32.h"

namespace {

// One bright band and one dim band per repeat; a line repeats its texture
// once per scene unit.
constexpr int kWidth = 8;

}  // namespace

const std::shared_ptr<engine::Texture>& LaserTexture::Get() {
    if (!texture_) {
        texture_ = std::make_shared<engine::Texture>(kWidth, 1);
        std::vector<engine::Color32> pixels;
        for (int x = 0; x < kWidth; ++x) {
            const auto level = static_cast<std::uint8_t>(x < kWidth / 2 ? 255 : 110);
            pixels.emplace_back(level, level, level, 255);
        }
        texture_->SetPixels(std::move(pixels));
    }
    return texture_;
}

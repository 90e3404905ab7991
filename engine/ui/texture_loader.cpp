/*
 * Decodes image files into bottom-up RGBA textures and keeps them by path in the current world's
 * state. The cached load falls back to the plain one on a miss, so only the plain one touches the
 * disk or logs.
 */
#include "engine/ui/texture_loader.h"

#include <stb_image.h>

#include <map>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The textures a world has read, by path.
struct LoadedTextures {
    std::map<std::string, std::shared_ptr<Texture>> byPath;
};

}  // namespace

std::shared_ptr<Texture> TextureLoader::LoadFile(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds, which the row
    // arithmetic below depends on.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        Log::Error("Texture: cannot read " + path);
        return nullptr;
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    // Image files run top-down; textures keep GL's bottom-up rows.
    for (int y = 0; y < height; ++y) {
        // With height 4, texture row 0 comes from image row 3. Widening before multiplying keeps
        // the offset out of int range limits.
        const stbi_uc* row = data + static_cast<std::size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            pixels[static_cast<std::size_t>(y) * width + x] =
                Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
        }
    }
    stbi_image_free(data);
    auto texture = std::make_shared<Texture>(width, height);
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::shared_ptr<Texture> TextureLoader::Load(const std::string& path) {
    std::map<std::string, std::shared_ptr<Texture>>& cache =
        World::Current().State<LoadedTextures>().byPath;
    const auto it = cache.find(path);
    if (it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<Texture> texture = LoadFile(path);
    // A null result is stored as well, so a file that failed is neither read nor reported again in
    // this world.
    cache.emplace(path, texture);
    return texture;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// Reads PNG (and other common) image files into textures.
class TextureLoader {
public:
    // Null, with an error in the log, when the file cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::string& path);
    // As LoadFile, reading each file once per run: the current world keeps
    // what it has read.
    static std::shared_ptr<Texture> Load(const std::string& path);
};

}  // namespace engine

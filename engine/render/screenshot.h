#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

// Frames to PNG files, for tests and for looking at the game without a device.
class Screenshot {
public:
    // Logs an error and returns false when the file cannot be written whole;
    // a file cut short by a full disk is removed.
    static bool WritePng(const Texture& image, const std::string& path);
    // Reads the renderer's last frame; false for a back end that draws nothing.
    static bool Capture(Renderer& renderer, const std::string& path);

private:
    static bool WriteFile(const std::string& bytes, const std::string& path);
};

}  // namespace engine

/*
 * Checks a screenshot's path and makes its missing parent folders before the renderer's picture is
 * captured to it.
 */
#include "app/session/screenshot_file.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/render/screenshot.h"

bool ScreenshotFile::IsPngPath(std::string_view path) {
    // With no slash, find_last_of gives npos and adding 1 wraps to 0, so the whole path is the
    // name. "shots/.png" leaves four characters and is refused.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    return name.size() > 4 && name.ends_with(".png") && path.find('\0') == std::string_view::npos;
}

bool ScreenshotFile::IsFolder(const std::string& path) {
    // The error_code overload does not throw; a failed lookup reads as false.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool ScreenshotFile::Write(engine::Renderer& renderer, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        engine::Log::Error("Screenshot: cannot write " + path + ": cannot make its folder " +
                           folder.string() + ": " + error.message());
        return false;
    }
    return engine::Screenshot::Capture(renderer, path);
}

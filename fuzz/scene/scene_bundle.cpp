/*
 * Splits and joins NUL-separated files and names the prefabs by position.
 */
#include "fuzz/scene/scene_bundle.h"

namespace engine::fuzz {

std::vector<std::string_view> SceneBundle::Split(std::string_view input) {
    std::vector<std::string_view> files;
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        // Without a further NUL the length exceeds what is left and substr stops at the end. Empty
        // input yields one empty file; the views point into the input.
        files.push_back(input.substr(start, end - start));
        if (end == std::string_view::npos) {
            return files;
        }
        start = end + 1;
    }
}

std::string SceneBundle::Join(const std::vector<std::string>& files) {
    std::string input;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) {
            input += '\0';
        }
        input += files[i];
    }
    return input;
}

std::string SceneBundle::PrefabAsset(std::size_t index) {
    return index == 1 ? "prefabs/fuzz" : "prefabs/fuzz" + std::to_string(index);
}

}  // namespace engine::fuzz

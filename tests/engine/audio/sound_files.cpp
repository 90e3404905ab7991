#include "tests/engine/audio/sound_files.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/data/loaded_scene.h"
#include "engine/data/scene_loader.h"
#include "engine/scene/scene_object.h"

namespace engine::test {

std::filesystem::path ProjectAssets() {
    const char* source = std::getenv("PROJECT_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "assets";
}

std::vector<std::string> ShippedSounds() {
    std::vector<std::string> sounds;
    for (const auto& entry : std::filesystem::directory_iterator(ProjectAssets() / "sounds")) {
        if (entry.path().extension() == ".json") {
            sounds.push_back("sounds/" + entry.path().stem().string());
        }
    }
    std::sort(sounds.begin(), sounds.end());
    return sounds;
}

const AudioClip* LoadClip(const AssetSource& assets, const std::string& sound) {
    const std::optional<LoadedScene> loaded = SceneLoader(assets).Load(sound + ".json");
    if (!loaded || loaded->roots.empty()) {
        return nullptr;
    }
    return loaded->roots.front().Get()->GetComponent<AudioClip>();
}

}  // namespace engine::test

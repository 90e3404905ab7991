#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::fuzz {

// A fuzzer's input: a scene file and the prefab files it may place, one
// after another with a NUL byte between. The scene is scenes/fuzz.json, the
// prefabs after it prefabs/fuzz.json, prefabs/fuzz2.json and on, so a scene
// can nest its own prefabs as deep as it likes besides the shipped ones.
class SceneBundle {
public:
    static constexpr const char* kScene = "scenes/fuzz.json";

    // The files of `input`, the scene first.
    static std::vector<std::string_view> Split(std::string_view input);
    static std::string Join(const std::vector<std::string>& files);
    // The asset path the file at `index` (1 or more) is placed by,
    // "prefabs/fuzz2"; its file is that and ".json".
    static std::string PrefabAsset(std::size_t index);
};

}  // namespace engine::fuzz

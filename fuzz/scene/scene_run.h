#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/memory_asset_source.h"

namespace engine::fuzz {

// Loads one scene bundle among every shipped asset, served from memory, and
// steps the world a few frames: what each fuzzer does with its input.
class SceneRun {
public:
    static constexpr int kFrames = 3;

    enum class Outcome {
        Loaded,         // loaded and ran without an error
        Rejected,       // not loaded, with one error line
        RejectedBadly,  // not loaded, with no error line or several
        RanWithErrors,  // loaded, then logged errors while running
    };
    struct Result {
        Outcome outcome = Outcome::Loaded;
        std::string firstError;
    };

    // Reads every file under `assetsRoot` into memory. With `echoErrors`,
    // error lines also go to standard error as they are logged, so the last
    // words of a run that aborts can be read.
    explicit SceneRun(const std::filesystem::path& assetsRoot, bool echoErrors = false);

    // `input` is a SceneBundle: a scene and the prefabs it may place.
    Result Run(std::string_view input) const;

    // The shipped prefabs and levels as asset paths, for scenes to place.
    const std::vector<std::string>& prefabs() const { return prefabs_; }

private:
    MemoryAssetSource shipped_;
    std::vector<std::string> prefabs_;
    bool echoErrors_;
};

}  // namespace engine::fuzz

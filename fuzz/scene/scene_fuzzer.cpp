// libFuzzer over the scene loader: each input is a scene file (each NUL byte
// splits off a prefab it may name, as a SceneBundle), loaded among the
// shipped assets and stepped a few frames. Any crash or sanitizer report is a finding; a
// rejected file is an ordinary outcome.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/scene/scene_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::fuzz::SceneRun run(ASSETS_DIR);
    run.Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

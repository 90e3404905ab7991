// libFuzzer steering the scene generator: the input bytes are the
// generator's decisions, so every input is a type-correct scene of the
// registered components, and the fuzzer's coverage guidance explores what
// loaded values do rather than how the reader rejects bad text.

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/scene/choices.h"
#include "fuzz/scene/scene_generator.h"
#include "fuzz/scene/scene_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::fuzz::SceneRun run(ASSETS_DIR);
    static const engine::fuzz::SceneGenerator generator(run.prefabs());
    engine::fuzz::Choices choices(std::span<const std::uint8_t>(data, size));
    run.Run(generator.Generate(choices));
    return 0;
}

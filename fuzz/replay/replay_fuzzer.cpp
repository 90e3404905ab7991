// libFuzzer over the replay parser: each input is a replay (an input script)
// as the runner and the game window read it. Any crash or sanitizer report
// is a finding, and so is a script accepted that breaks what its players rely
// on: frames from 1 that never go back, finite positions, a file for each
// screenshot. A refused script must say which line is wrong.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/session/input_script.h"

namespace {

bool Holds(const InputScript& script) {
    int previous = 1;
    for (const InputScript::Event& event : script.events()) {
        if (event.frame < previous) {
            return false;
        }
        previous = event.frame;
        const bool isScreenshot = event.kind == InputScript::Event::Kind::Screenshot;
        if (isScreenshot ? event.file.empty()
                         : !std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
            return false;
        }
    }
    return script.lastFrame() == (script.events().empty() ? 0 : previous);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto script =
        InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), problem);
    if (script ? !Holds(*script) : problem.rfind("line ", 0) != 0) {
        std::abort();
    }
    return 0;
}

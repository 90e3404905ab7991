#pragma once

namespace engine::detail {

// The process's one OpenAL device and context, opened the first time any
// world asks for them and closed when the process ends. Each world's device
// makes its own source in it, so worlds share no voice.
class OpenAlOutput {
public:
    // Whether the output is open; the first call opens it, and says once, as
    // information, when the machine has no sound device.
    static bool Open();
};

}  // namespace engine::detail

#pragma once

namespace engine {

// Whether a named message that no component answers is an error.
enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

}  // namespace engine

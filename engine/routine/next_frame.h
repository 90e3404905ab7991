#pragma once

namespace engine {

// Suspends a routine until the routine step of the next frame.
struct NextFrame {};

}  // namespace engine

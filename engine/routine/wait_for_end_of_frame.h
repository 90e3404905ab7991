#pragma once

namespace engine {

// Suspends a routine until the end of the current frame, after rendering and
// GUI; outside a frame, until the end of the next one.
struct WaitForEndOfFrame {};

}  // namespace engine

#pragma once

namespace engine {

// Suspends a routine for a number of seconds of game time. A plain value, so
// shared instances (a tenth of a second, one second) can be kept and reused.
struct WaitForSeconds {
    float seconds = 0.0f;
};

}  // namespace engine

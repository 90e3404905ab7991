#pragma once

#include <cstddef>

namespace engine {

// The points of a frame where subsystems outside the scene module run, in
// frame order. Between them the world runs its own steps:
//   Input, Physics, [first-frame callbacks], [every-frame callbacks], Tweens,
//   [routines waiting for seconds or a frame], [after-movement callbacks],
//   Render, Gui, [GUI callbacks], EndOfFrame, [end-of-frame routines, freeing].
// Gui runs just before the GUI callbacks and EndOfFrame just after them.
enum class FrameStage { Input, Physics, Tweens, Render, Gui, EndOfFrame };

inline constexpr std::size_t kFrameStageCount = 6;

}  // namespace engine

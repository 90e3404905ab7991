#pragma once

#include "engine/render/animator.h"

// The animator trigger ids the characters and guards send, each turned from
// its name into the engine's id at compile time rather than on every send.
// Being constant expressions, they hold their values even for a static of
// another file that reads them while the program starts.
class AnimatorParamater {
public:
    static constexpr int Idle = engine::Animator::StringToHash("Idle");
    static constexpr int Die = engine::Animator::StringToHash("Die");
    static constexpr int Attack = engine::Animator::StringToHash("Attack");
    static constexpr int Dance = engine::Animator::StringToHash("Dance");
    static constexpr int Move = engine::Animator::StringToHash("Move");
};

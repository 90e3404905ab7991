#pragma once

// The animator trigger ids the characters and guards send, each turned from
// its name into the engine's id once rather than on every send.
class AnimatorParamater {
public:
    static const int Idle;
    static const int Die;
    static const int Attack;
    static const int Dance;
    static const int Move;
};

#pragma once

#include "engine/scene/behaviour.h"

// The base of every two-state mechanism in a room: it keeps the state,
// applies it on the level's first frame, and leaves to each kind what
// opening and closing mean. The base's Open and Close do nothing, so a kind
// that keeps one of them (the saw's Close, the safe's Close) ignores that
// direction of a switch.
class Trap : public engine::Behaviour {
public:
    // True is open: the hazard is active, the safe is opened.
    bool isOpen = false;

    // Shows `isOpen` at once, without animation, for previewing a state while
    // a level is laid out; the game itself never calls it.
    virtual void OnEditor(bool isOpen);

protected:
    // Applies the authored state through the kind's full Open or Close, with
    // its animation, so an open safe wins from the start.
    void Start() override;

public:
    virtual void Open() {}
    virtual void Close() {}

    // Flips the state and applies the new one.
    void ChangeState();

    static void Register();
};

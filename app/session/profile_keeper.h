#pragma once

#include "app/session/profile_store.h"
#include "game/common/player_profile.h"
#include "game/flow/profile_change.h"

// Keeps the player's profile in a store across runs, for one game session:
// the saved profile replaces the scene's start values as the scene loads,
// and each change the game manager reports is saved. What is saved is where
// the next start begins: after a win, the level after the one won.
//
// A profile that cannot be read as one (empty, cut short, not JSON, of the
// wrong types, of a newer format, too big) is reported once, set aside
// beside itself and replaced by the scene's values; nothing is deleted, and
// the game goes on.
class ProfileKeeper {
public:
    explicit ProfileKeeper(ProfileStore& store) : store_(store) {}

    // Puts the saved profile into the current world's GameManager and listens
    // to it. Call after each load of the scene, before its first step.
    void Attach();
    // Until the player wins a level, saves only the settings: the level on
    // screen was chosen from outside the game (an address, a command line),
    // not reached by playing, so it must not move the saved progress.
    void HoldUntilWon() { holding_ = true; }

private:
    void Save(ProfileChange change);

    ProfileStore& store_;
    // What the store holds now, as far as this keeper knows.
    PlayerProfile saved_;
    bool holding_ = false;
    // Off when the store holds something it could neither read nor set
    // aside: saving over it would lose it.
    bool saving_ = true;
    bool reportedSaveFailure_ = false;
};

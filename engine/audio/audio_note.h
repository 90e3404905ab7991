#pragma once

namespace engine {

// One note of a jingle: how far above the clip's pitch it sounds, how long it
// is held before the next note begins and its release starts, and how loud it
// is against the others (0 makes a rest).
struct AudioNote {
    float semitones = 0.0f;
    float hold = 0.1f;
    float volume = 1.0f;

    static void Register();
};

}  // namespace engine

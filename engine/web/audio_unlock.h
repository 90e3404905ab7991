#pragma once

namespace engine {

// Browsers keep a page's audio suspended until the player touches it. Once
// installed, every touch, click or key resumes the page's OpenAL audio if it
// is not running, which also brings it back after the phone interrupted it.
// The gestures listened to are those browsers count as the player's own
// (a touch's end, not its start).
class AudioUnlock {
public:
    static void Install();
};

}  // namespace engine

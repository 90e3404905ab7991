#pragma once

#include <string>

// What the page tells of the game's state, for its loading screen and the
// browser tests: the hidden element `#status` gets `data-state` (`loading`,
// `home`, `playing`, `won` or `lost`), `data-frame` (the game frame at which
// that state began), `data-now` (the game frame just stepped) and
// `data-characters` (a JSON list of each character's
// floor position and the number of points of the route it was given). The
// outcome is the one the game controller reports as a game ends; it lasts
// until the home screen comes back for the next game.
class PageStatus {
public:
    // Call after each game step.
    void Update(int frame);

private:
    void Listen();
    static const char* Panel();
    std::string Characters() const;

    std::string state_ = "loading";
    int since_ = 0;
    bool listening_ = false;
    // Set by the controller's report, read on the next update.
    int outcome_ = 0;
};

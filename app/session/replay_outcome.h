#pragma once

#include <string>

// How a replayed game ended, as the game's controller said it: the outcome of
// its first EndGame and the frame that call came in, or no end at all.
struct ReplayOutcome {
    enum class Result { None, Won, Lost };

    Result result = Result::None;
    // The world's frame count during the frame of the end; 0 for None.
    int frame = 0;

    // "outcome: won at frame 212", "outcome: lost at frame 90" or
    // "outcome: none".
    std::string Line() const;

    bool operator==(const ReplayOutcome&) const = default;
};

/*
 * Words a replay's end as one line, naming the frame only for a win or a loss.
 */
#include "app/session/replay_outcome.h"

std::string ReplayOutcome::Line() const {
    switch (result) {
        case Result::Won:
            return "outcome: won at frame " + std::to_string(frame);
        case Result::Lost:
            return "outcome: lost at frame " + std::to_string(frame);
        case Result::None:
            break;
    }
    return "outcome: none";
}

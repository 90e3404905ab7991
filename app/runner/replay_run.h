#pragma once

#include <functional>
#include <string>

#include "app/game/input_script.h"
#include "app/runner/replay_outcome.h"

namespace engine {
class World;
}

// Plays a recorded input script into a loaded game scene at the fixed step,
// as the headless runner does with --replay, and watches the game's
// controller for the end of the game.
class ReplayRun {
public:
    // Ten seconds at the fixed step after the replay's last event, long
    // enough for a final walk to reach whatever ends the game.
    static constexpr int kFramesAfterLastEvent = 600;

    // The frames to run when none are asked for.
    static int DefaultFrames(const InputScript& script) {
        return script.lastFrame() + kFramesAfterLastEvent;
    }

    // Makes play begin at `level`, counted from 1 as a player counts levels,
    // by setting the scene's level index before the first build. False with
    // `problem` set when the scene has no such level.
    static bool ChooseLevel(int level, std::string& problem);

    // Steps `world` frame by frame, feeding each frame's events of `script`
    // just before it, until the game ends or `frames` frames have run.
    // `afterFrame`, when given, is called once each frame has been stepped,
    // so a watcher can read the game's state frame by frame.
    static ReplayOutcome Play(engine::World& world, const InputScript& script, int frames,
                              const std::function<void()>& afterFrame = {});
};

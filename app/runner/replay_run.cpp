/*
 * Runs a script against a loaded scene and reports how the game ended. ChooseLevel comes before
 * play; Play then listens to the controller's end event while it feeds and steps frame after
 * frame.
 */
#include "app/runner/replay_run.h"

#include <optional>

#include "app/session/script_player.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"

bool ReplayRun::ChooseLevel(int level, std::string& problem) {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        problem = "--level " + std::to_string(level) + ": the scene has no GameManager";
        return false;
    }
    const int count = static_cast<int>(manager->levels.size());
    if (level < 1 || level > count) {
        problem = "--level " + std::to_string(level) + ": the scene has levels 1 to " +
                  std::to_string(count);
        return false;
    }
    // The profile counts from 0: level 3 is stored as 2.
    manager->PlayerProfile.Level = level - 1;
    return true;
}

ReplayOutcome ReplayRun::Play(engine::World& world, const InputScript& script, int frames,
                              const std::function<void()>& afterFrame) {
    std::optional<ReplayOutcome> ended;
    // The controller may go with its scene while the replay plays.
    const engine::Handle<GameController> controller(GameController::Instance());
    using Delegate = Norvale::Core::Runtime::Events::MulticastDelegate<bool>;
    Delegate::SubscriptionId subscription = Delegate::kNone;
    if (controller) {
        subscription = controller->onEndGame.Subscribe([&ended, &world](bool iswin) {
            // A late second end (a bullet after a trap) changes nothing:
            // the game was decided by the first.
            if (!ended) {
                ended =
                    ReplayOutcome{iswin ? ReplayOutcome::Result::Won : ReplayOutcome::Result::Lost,
                                  world.frameCount()};
            }
        });
    }
    const ScriptPlayer player(script);
    for (int i = 0; i < frames && !ended; ++i) {
        // The script names the frame about to be stepped: at a frame count of 0, the events of
        // frame 1 go in before Step.
        player.Feed(world.frameCount() + 1);
        world.Step();
        if (afterFrame) {
            afterFrame();
        }
    }
    // The callback refers to locals of this call, so it must not stay subscribed after the return.
    // A controller that went with its scene is skipped.
    if (controller) {
        controller->onEndGame.Unsubscribe(subscription);
    }
    // When the frames run out before an end, the default outcome is returned.
    return ended.value_or(ReplayOutcome{});
}

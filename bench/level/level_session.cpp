/*
 * Plays one level of a scene frame by frame for the benchmarks. Construction and a later replay
 * share one path, Restart, which builds a new world, loads the scene into it and chooses the
 * level. Step feeds the script to that world, while StepUntilLevelBuilt steps it without any
 * script input.
 */
#include "bench/level/level_session.h"

#include <stdexcept>
#include <utility>

#include "app/runner/replay_run.h"
#include "app/runner/scene_path.h"
#include "app/runner/scene_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/random_generator.h"
#include "engine/systems/standard_systems.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"

// The frame limit is taken from the member script_, which is declared before frames_ and so
// already filled; the parameter has been moved from by then.
LevelSession::LevelSession(std::string scene, int level, InputScript script)
    : scene_(std::move(scene)),
      level_(level),
      script_(std::move(script)),
      frames_(ReplayRun::DefaultFrames(script_)) {
    RegisterSceneTypes();
    Restart();
}

LevelSession::~LevelSession() {
    loaded_.reset();
    world_.reset();
}

void LevelSession::Restart() {
    // The old world goes first: only one world is current at a time.
    loaded_.reset();
    world_.reset();
    world_ = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*world_);
    // The same seed on every start makes each replay draw the same random numbers.
    engine::Random::InitState(0);
    const ScenePath path = ScenePath::Of(scene_);
    const engine::DirectoryAssetSource assets(path.assetsRoot);
    loaded_ = engine::SceneLoader(assets).Load(path.file);
    std::string problem;
    if (!loaded_ || !ReplayRun::ChooseLevel(level_, problem)) {
        throw std::runtime_error(scene_ + ": cannot play level " + std::to_string(level_) + " " +
                                 problem);
    }
}

bool LevelSession::Step() {
    const ReplayOutcome outcome = ReplayRun::Play(*world_, script_, 1);
    // With a limit of 300 frames, the step that brings the count to 300 returns false.
    return outcome.result == ReplayOutcome::Result::None && world_->frameCount() < frames_;
}

std::optional<int> LevelSession::StepUntilLevelBuilt() {
    constexpr int kPatience = 600;
    for (int frames = 1; frames <= kPatience; ++frames) {
        world_->Step();
        const GameController* controller = GameController::Instance();
        if (controller != nullptr && controller->level) {
            return frames;
        }
    }
    return std::nullopt;
}

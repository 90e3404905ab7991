// Every level of the game scene played for a long while by a careless
// player: random presses, drags and releases with several fingers at once,
// on the floor and off it, inside the window and outside, with the level
// rebuilt through the end screen's Retry and Next and the restart button.
// Nothing may crash or log an error, and the scene must not grow: bullets and
// effects are pooled, and a rebuilt level replaces the old one.
//
// SOAK_FRAMES sets the frames per level (20000 by default).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/math/vector3.h"
#include "engine/platform/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/ui_main_manager.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kFingers = 5;
// A second: long enough for a rebuild to put its level in place.
constexpr int kSettleFrames = 60;

int SoakFrames() {
    const char* frames = std::getenv("SOAK_FRAMES");
    return frames != nullptr ? std::max(1, std::atoi(frames)) : 20000;
}

const std::string kGameScene = std::string(SOURCE_DIR) + "/assets/scenes/game.json";

int LevelCount() {
    // The scene's own list, so a level added to it is soaked without a change
    // here.
    GameSession session({kGameScene, 0});
    session.Load();
    const GameManager* manager = GameManager::Instance();
    return manager != nullptr ? static_cast<int>(manager->levels.size()) : 0;
}

// A player who presses anywhere: fingers go down, wander and come up at
// random, on floor points seen through the camera or at raw pixels well past
// the window's edges.
class CarelessPlayer {
public:
    explicit CarelessPlayer(unsigned seed) : random_(seed) {}

    void Play() {
        for (int finger = 0; finger < kFingers; ++finger) {
            const long long id = finger == 0 ? engine::PointerEvent::kMouse : finger;
            if (!down_[finger]) {
                if (Chance(0.03)) {
                    engine::Input::Feed(engine::PointerEvent::Down(Anywhere(), id));
                    down_[finger] = true;
                }
            } else if (Chance(0.03)) {
                engine::Input::Feed(engine::PointerEvent::Up(Anywhere(), id));
                down_[finger] = false;
            } else if (Chance(0.6)) {
                engine::Input::Feed(engine::PointerEvent::Move(Anywhere(), id));
            }
        }
    }
    bool Chance(double probability) {
        return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability;
    }

private:
    engine::Vector2 Anywhere() {
        const engine::Camera* camera = engine::Camera::main();
        if (camera != nullptr && Chance(0.5)) {
            // Floor points, in the room and off it.
            std::uniform_real_distribution<float> floor(-8.0f, 8.0f);
            return static_cast<engine::Vector2>(
                camera->WorldToScreenPoint(engine::Vector3(floor(random_), 0.0f, floor(random_))));
        }
        std::uniform_real_distribution<float> x(-200.0f, kWidth + 200.0f);
        std::uniform_real_distribution<float> y(-200.0f, kHeight + 200.0f);
        return {x(random_), y(random_)};
    }

    std::mt19937 random_;
    bool down_[kFingers] = {};
};

class SoakTest : public ::testing::TestWithParam<int> {
protected:
    SoakTest() { engine::Screen::SetSize(kWidth, kHeight); }

    // Outlives the session, so what its world logs as it goes is caught too.
    engine::LogCapture log;
    GameSession session{{kGameScene, static_cast<std::uint32_t>(GetParam())}};
};

TEST_P(SoakTest, CarelessPlayKeepsTheGameRunningAndTheSceneBounded) {
    ASSERT_TRUE(session.Load());
    std::string problem;
    ASSERT_TRUE(session.ChooseLevel(GetParam(), problem)) << problem;
    engine::World& world = session.world();

    CarelessPlayer player(static_cast<unsigned>(GetParam()));
    const int frames = SoakFrames();
    // A fresh level a second after its rebuild holds what it held the first
    // time, give or take the bullets its pools have kept since; a leak of an
    // object a rebuild outgrows this over a soak.
    constexpr std::size_t kKeptByPools = 32;
    // Room on top for the bullets and effects of one busy moment.
    constexpr std::size_t kInFlight = 100;
    // Each level's scene size a second after it was first built; Next moves
    // on to levels of other sizes, so each is held to its own.
    std::map<int, std::size_t> settled;
    int settleAt = kSettleFrames;
    std::size_t peak = 0;
    int restarts = 0;
    int fromEndScreen = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        player.Play();
        world.Step();
        peak = std::max(peak, world.objectCount());
        const UIMainManager* screens = UIMainManager::Instance();
        const bool ended = screens != nullptr && screens->EndCanvas &&
                           screens->EndCanvas->sceneObject()->activeInHierarchy();
        if (ended && player.Chance(0.01)) {
            player.Chance(0.5) ? screens->EndCanvas->Retry() : screens->EndCanvas->Next();
            ++fromEndScreen;
            settleAt = frame + kSettleFrames;
        } else if (GameController::Instance() != nullptr && player.Chance(0.002)) {
            GameController::Instance()->Retry();
            ++restarts;
            settleAt = frame + kSettleFrames;
        }
        if (frame == settleAt && GameManager::Instance() != nullptr) {
            const int level = GameManager::Instance()->PlayerProfile.Level;
            const auto [first, added] = settled.try_emplace(level, world.objectCount());
            EXPECT_LE(world.objectCount(), first->second + kKeptByPools)
                << "level index " << level << " grew from " << first->second << " to "
                << world.objectCount() << " objects by frame " << frame;
        }
    }
    std::size_t largest = 0;
    for (const auto& [level, count] : settled) {
        largest = std::max(largest, count);
    }
    std::printf(
        "level %d: %d frames, %d restarts, %d end screen rebuilds, %zu levels built, largest "
        "%zu objects, at most %zu\n",
        GetParam(), frames, restarts, fromEndScreen, settled.size(), largest, peak);
    ASSERT_FALSE(settled.empty()) << "the level was never built";
    EXPECT_LE(peak, largest + kInFlight);

    std::vector<std::string> errors;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Levels, SoakTest, ::testing::Range(1, LevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "level_" + std::to_string(param.param);
                         });

}  // namespace

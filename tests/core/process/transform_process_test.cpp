/*
 * Drives the processes that move or scale a transform, stepping a ProcessManager by hand and
 * comparing the transform after chosen updates. Two kinds take a duration, one works its time out
 * from distance and speed, and one slides x at a fixed speed while holding y and z. The tests
 * cover the path, the exact landing on the end, starting again, and cancelling once the scene
 * object has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/process/process_manager.h"
#include "core/process/tranform_interpolate_process.h"
#include "core/process/transform_interpolate_process.h"
#include "core/process/transform_move_x_process.h"
#include "core/process/transform_scale_process.h"
#include "engine/math/animation_curve.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector3;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using Norvale::Core::Runtime::Process::TranformInterpolateProcess;
using Norvale::Core::Runtime::Process::TransformInterpolateProcess;
using Norvale::Core::Runtime::Process::TransformMoveXProcess;
using Norvale::Core::Runtime::Process::TransformScaleProcess;

// Allows a small error in each component for values reached partway. Ends that must be hit exactly
// are mostly compared with EXPECT_EQ instead.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Processes here are driven by hand; the world only owns the transforms.
class TransformProcessTest : public engine::test::WorldFixture {
protected:
    engine::Transform* MakeTransform(Vector3 position, engine::Transform* parent = nullptr) {
        engine::Transform* transform = engine::SceneObject::Create("Moved")->transform();
        // The parent is set before the position, so the position given holds with that parent in
        // place.
        transform->SetParent(parent);
        transform->SetPosition(position);
        return transform;
    }

    ProcessManager manager;
};

TEST_F(TransformProcessTest, InterpolationWritesWorldOrLocalPosition) {
    // A parent away from the origin makes a child's world and local positions differ by 10 in x,
    // so writing to the wrong one would fail the checks.
    engine::Transform* parent = MakeTransform({10, 0, 0});
    for (bool world : {true, false}) {
        SCOPED_TRACE(world);
        engine::Transform* child = MakeTransform({10, 0, 0}, parent);
        auto move = std::make_shared<TransformInterpolateProcess>();
        move->SetInfo(child, {0, 0, 0}, {4, 0, 8}, 2.0f, world, 0.0f, nullptr, nullptr);
        manager.LaunchProcess(move);
        manager.UpdateProcesses(1.0f);
        // One of two seconds is half the way to (4, 0, 8), which is (2, 0, 4).
        ExpectNear(world ? child->position() : child->localPosition(), {2, 0, 4});
        manager.UpdateProcesses(1.0f);
        ExpectNear(world ? child->position() : child->localPosition(), {4, 0, 8});
    }
}

TEST_F(TransformProcessTest, ScaleWithAnOvershootingCurveReachesPastTheEndAndLandsOnIt) {
    engine::Transform* transform = MakeTransform({0, 0, 0});
    // The curve rises to 1.2 at 0.8 of the time and comes back to 1 at the end.
    const engine::AnimationCurve overshoot({{0.0f, 0.0f}, {0.8f, 1.2f}, {1.0f, 1.0f}});
    auto scale = std::make_shared<TransformScaleProcess>();
    int completions = 0;
    scale->SetInfo(transform, {1, 1, 1}, {2, 2, 2}, 2.5f, 0.0f, &overshoot, [&] { ++completions; });
    manager.LaunchProcess(scale);
    float largest = 0.0f;
    // Five steps of 0.5 cover the 2.5 seconds at fractions 0.2, 0.4, 0.6, 0.8 and 1. The fourth
    // meets the 1.2 key exactly, giving a scale of 1 + 1.2 * (2 - 1) = 2.2, so the curve's value
    // must not be clamped to 1.
    for (int pass = 0; pass < 5; ++pass) {
        manager.UpdateProcesses(0.5f);
        largest = std::max(largest, transform->localScale().x);
    }
    EXPECT_NEAR(largest, 2.2f, 1e-4f);
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completions, 1);
}

TEST_F(TransformProcessTest, TimedTransformKindsCancelOnceTheTransformIsGone) {
    engine::Transform* moved = MakeTransform({0, 0, 0});
    engine::Transform* scaled = MakeTransform({0, 0, 0});
    auto move = std::make_shared<TransformInterpolateProcess>();
    move->SetInfo(moved, {0, 0, 0}, {1, 0, 0}, 1.0f, true, 0.0f, nullptr, nullptr);
    auto scale = std::make_shared<TransformScaleProcess>();
    scale->SetInfo(scaled, {1, 1, 1}, {2, 2, 2}, 1.0f, 0.0f, nullptr, nullptr);
    manager.LaunchProcess(move);
    manager.LaunchProcess(scale);
    // Both objects go after the launch but before the first update, so the processes have to
    // notice the loss themselves.
    engine::Object::Destroy(moved->sceneObject());
    engine::Object::Destroy(scaled->sceneObject());
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(move->State(), ProcessState::CANCELLED);
    EXPECT_EQ(scale->State(), ProcessState::CANCELLED);
    // One entry for each of the two cancelled processes.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 2);
}

TEST_F(TransformProcessTest, SpeedMoveReachesItsEndWhenDistanceOverSpeedHasPassed) {
    // Placed away from the path to show that the move starts from the point given to SetInfo, not
    // from where the transform stands.
    engine::Transform* transform = MakeTransform({9, 9, 9});
    auto move = std::make_shared<TranformInterpolateProcess>();
    move->SetInfo(transform, {0, 0, 0}, {3, 4, 0}, 2.0f);
    manager.LaunchProcess(move);
    // The pause does not stop this kind either; the four updates below still count.
    manager.PauseProcesses(true);
    for (int pass = 0; pass < 4; ++pass) {
        manager.UpdateProcesses(0.5f);
    }
    // The distance is 5, so at speed 2 the move takes 2.5 seconds. After 2 seconds it has covered
    // 4 of 5, which gives (3 * 0.8, 4 * 0.8) = (2.4, 3.2).
    ExpectNear(transform->position(), {2.4f, 3.2f, 0});
    EXPECT_EQ(move->State(), ProcessState::STARTED);
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(transform->position(), Vector3(3, 4, 0));
    EXPECT_EQ(move->State(), ProcessState::TERMINATED);

    // Launched again without SetInfo it keeps its clock and ends at once.
    transform->SetPosition({0, 0, 0});
    manager.LaunchProcess(move);
    manager.UpdateProcesses(0.01f);
    EXPECT_EQ(transform->position(), Vector3(3, 4, 0));
    EXPECT_EQ(move->State(), ProcessState::TERMINATED);
}

TEST_F(TransformProcessTest, SpeedMoveCancelsOnceTheTransformIsGone) {
    engine::Transform* transform = MakeTransform({0, 0, 0});
    auto move = std::make_shared<TranformInterpolateProcess>();
    move->SetInfo(transform, {0, 0, 0}, {1, 0, 0}, 1.0f);
    manager.LaunchProcess(move);
    // The object is destroyed before the move has had any update, so the very first one must
    // cancel.
    engine::Object::Destroy(transform->sceneObject());
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(move->State(), ProcessState::CANCELLED);
}

TEST_F(TransformProcessTest, MoveXCancelsOnceTheTransformIsGone) {
    engine::Transform* transform = MakeTransform({0, 0, 0});
    auto move = std::make_shared<TransformMoveXProcess>(transform, 0.0f, 5.0f, 1.0f);
    manager.LaunchProcess(move);
    manager.UpdateProcesses(0.5f);
    engine::Object::Destroy(transform->sceneObject());
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(move->State(), ProcessState::CANCELLED);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "count down Cancel"));
    // Nothing left to start the next run from: Reset leaves the run as it was.
    move->Reset();
    // Two updates of 0.5 at speed 1 make 1, so the update that cancelled had still advanced
    // Current.
    EXPECT_FLOAT_EQ(move->Current, 1.0f);
}

TEST_F(TransformProcessTest, MoveXSlidesAlongXAtItsSpeedKeepingYAndZ) {
    engine::Transform* transform = MakeTransform({0, 2, -3});
    // Takes y = 2 and z = -3 from the transform here and writes them back with each new x, which
    // is why the later SetPosition leaves no trace in the results.
    auto move = std::make_shared<TransformMoveXProcess>(transform, 0.0f, 5.0f, 1.0f);
    transform->SetPosition({0, 7, 7});  // after construction: not what it writes
    manager.LaunchProcess(move);
    std::vector<Vector3> positions;
    // The limit of 100 keeps the loop from running for ever if the process never ends. At 0.25 a
    // step, 20 updates reach x = 5 and one more ends the move.
    while (move->State() == ProcessState::STARTED && positions.size() < 100) {
        manager.UpdateProcesses(0.25f);
        positions.push_back(transform->position());
    }
    ASSERT_GE(positions.size(), 4u);
    // The fourth update: 4 * 0.25 = 1 in x, with y and z as they were at construction.
    EXPECT_EQ(positions[3], Vector3(1, 2, -3));
    EXPECT_EQ(positions.back(), Vector3(5, 2, -3));
    EXPECT_EQ(move->State(), ProcessState::TERMINATED);
}

// One way of arriving at x = 5: the time step, the updates made while the process still runs, and
// the x it then shows. The update after those must end it.
struct MoveXCase {
    const char* name;
    float step;
    int passesBeforeEnd;
    float xBeforeEnd;
};

// Within 0.2 of the end it snaps there in the next update; a step that would
// carry it over the whole window stops on the end instead of running on.
TEST_F(TransformProcessTest, MoveXEndsExactlyOnTheEnd) {
    const MoveXCase cases[] = {
        {"LandsInsideTheWindow", 0.375f, 13, 4.875f},
        {"StepsOverTheWindow", 0.95f, 6, 5.0f},
    };
    for (const MoveXCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Transform* transform = MakeTransform({0, 0, 0});
        auto move = std::make_shared<TransformMoveXProcess>(transform, 0.0f, 5.0f, 1.0f);
        manager.LaunchProcess(move);
        for (int pass = 0; pass < c.passesBeforeEnd; ++pass) {
            manager.UpdateProcesses(c.step);
        }
        // Exact comparison works because 0.375 and its multiples here have exact float values, and
        // the other case is set straight onto the end.
        EXPECT_EQ(transform->position().x, c.xBeforeEnd);
        EXPECT_EQ(move->State(), ProcessState::STARTED);
        manager.UpdateProcesses(c.step);
        EXPECT_EQ(transform->position().x, 5.0f);
        EXPECT_EQ(move->State(), ProcessState::TERMINATED);
    }
}

TEST_F(TransformProcessTest, MoveXSetInfoTurnsTheSpeedTowardsTheEndAndResetStartsFromTheTransform) {
    engine::Transform* transform = MakeTransform({0, 0, 0});
    auto move = std::make_shared<TransformMoveXProcess>(transform, 0.0f, 5.0f, 2.0f);
    // The end now lies below the start, so the speed of 2 turns to -2. Current takes the new start
    // at once, before any update.
    move->SetInfo(5.0f, 0.0f);
    EXPECT_EQ(move->Current, 5.0f);
    manager.LaunchProcess(move);
    manager.UpdateProcesses(1.0f);
    EXPECT_FLOAT_EQ(transform->position().x, 3.0f);

    transform->SetPosition({4, 0, 0});
    // Takes x = 4 from the transform but keeps the end and the direction, so one more second leads
    // to 4 - 2 = 2.
    move->Reset();
    EXPECT_EQ(move->Current, 4.0f);
    manager.UpdateProcesses(1.0f);
    EXPECT_FLOAT_EQ(transform->position().x, 2.0f);

    // Works on the running process without another launch. The speed turns positive again, and
    // half a second from 1 gives 1 + 2 * 0.5 = 2.
    move->SetInfo(1.0f, 3.0f);
    manager.UpdateProcesses(0.5f);
    EXPECT_FLOAT_EQ(transform->position().x, 2.0f);
}

}  // namespace

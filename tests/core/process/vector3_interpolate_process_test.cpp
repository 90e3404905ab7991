/*
 * Runs a timed Vector3 interpolation through its delay, its course and its end with chosen frame
 * steps, and compares each value it yields. RecordingInterpolation keeps the value of every
 * update, so the number of writes also tells in which passes the process ran. All but the last
 * test go through a ProcessManager: SetInfo fills in the process, LaunchProcess hands it over, and
 * one UpdateProcesses call is one pass. The pool tests use a capacity of one and expect Get to
 * return the very object just freed.
 */
#include "core/process/vector3_interpolate_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/memory_pool.h"
#include "core/process/process_manager.h"
#include "engine/math/animation_curve.h"

namespace {

using Norvale::Core::Runtime::Pool::MemoryPool;
using Norvale::Core::Runtime::Process::ProcessManager;
using Norvale::Core::Runtime::Process::ProcessState;
using Norvale::Core::Runtime::Process::Vector3InterpolateProcess;

// Records every value the interpolation produces, as a position or scale
// kind would write it.
class RecordingInterpolation : public Vector3InterpolateProcess {
public:
    void TimeUpdated() override {
        // The base call comes first because it computes the value curVector3 returns; recording
        // before it would store the result of the previous pass.
        Vector3InterpolateProcess::TimeUpdated();
        written.push_back(curVector3());
    }
    std::vector<engine::Vector3> written;
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Vector3InterpolateProcessTest, WaitsOutTheDelayThenRunsAndCompletes) {
    ProcessManager manager;
    auto move = std::make_shared<RecordingInterpolation>();
    std::vector<std::string> events;
    move->SetInfo({0, 0, 0}, {10, 20, -10}, 2.0f, 1.0f, nullptr, [&] {
        events.push_back("completed after " + std::to_string(move->written.size()) + " writes");
    });
    move->TerminateCallback.Subscribe([&] { events.push_back("callback"); });
    manager.LaunchProcess(move);

    // The second pass ends the delay and drops its 0.2 s overshoot.
    manager.UpdateProcesses(0.6f);
    manager.UpdateProcesses(0.6f);
    EXPECT_TRUE(move->written.empty());

    // Time counts from zero once the delay is over, so these passes stand at 0.6, 1.2 and 1.8 of 2
    // s, or 0.3, 0.6 and 0.9 of the way. Carrying the 0.2 s over would make the first value {4, 8,
    // -4}.
    for (int pass = 0; pass < 3; ++pass) {
        manager.UpdateProcesses(0.6f);
    }
    ASSERT_EQ(move->written.size(), 3u);
    ExpectNear(move->written[0], {3, 6, -3});
    ExpectNear(move->written[1], {6, 12, -6});
    ExpectNear(move->written[2], {9, 18, -9});
    EXPECT_TRUE(events.empty());

    // This pass would reach 2.4 s, but the last write is exactly the end value and not {12, 24,
    // -12}. The completion callback already sees four writes and runs ahead of the
    // TerminateCallback subscriber.
    manager.UpdateProcesses(0.6f);
    ASSERT_EQ(move->written.size(), 4u);
    EXPECT_EQ(move->written[3], engine::Vector3(10, 20, -10));
    EXPECT_EQ(events, (std::vector<std::string>{"completed after 4 writes", "callback"}));
}

TEST(Vector3InterpolateProcessTest, AnOvershootingCurveCarriesPastTheEndThenLandsOnIt) {
    ProcessManager manager;
    const engine::AnimationCurve overshoot({{0.0f, 0.0f}, {0.8f, 1.2f}, {1.0f, 1.0f}});
    auto scale = std::make_shared<RecordingInterpolation>();
    scale->SetInfo({1, 1, 1}, {2, 2, 2}, 2.5f, 0.0f, &overshoot, nullptr);
    manager.LaunchProcess(scale);
    for (int pass = 0; pass < 5; ++pass) {
        manager.UpdateProcesses(0.5f);
    }
    ASSERT_EQ(scale->written.size(), 5u);
    // The fourth pass is at 2.0 of 2.5 s, time 0.8 on the curve, where the key holds 1.2: 1 + 1.2
    // * (2 - 1) = 2.2.
    ExpectNear(scale->written[3], {2.2f, 2.2f, 2.2f});
    EXPECT_EQ(scale->written[4], engine::Vector3(2, 2, 2));
    EXPECT_EQ(scale->State(), ProcessState::TERMINATED);
}

TEST(Vector3InterpolateProcessTest, IgnoresPause) {
    ProcessManager manager;
    auto move = std::make_shared<RecordingInterpolation>();
    move->SetInfo({0, 0, 0}, {4, 0, 0}, 1.0f, 0.0f, nullptr, nullptr);
    manager.LaunchProcess(move);
    manager.PauseProcesses(true);
    manager.UpdateProcesses(0.25f);
    manager.UpdateProcesses(0.25f);
    ASSERT_EQ(move->written.size(), 2u);
    ExpectNear(move->written[1], {2, 0, 0});
}

TEST(Vector3InterpolateProcessTest, PooledReuseStartsCleanWithNoChainedProcesses) {
    MemoryPool<RecordingInterpolation> pool(1);
    ProcessManager manager;
    std::shared_ptr<RecordingInterpolation> move = pool.Get();
    move->SetInfo({0, 0, 0}, {1, 0, 0}, 1.0f, 0.0f, nullptr, nullptr);
    auto follower = std::make_shared<RecordingInterpolation>();
    follower->SetInfo({0, 0, 0}, {0, 1, 0}, 1.0f, 0.0f, nullptr, nullptr);
    move->Attach(follower);
    manager.LaunchProcess(move);
    manager.UpdateProcesses(2.0f);
    ASSERT_EQ(move->State(), ProcessState::TERMINATED);
    pool.Free(move);

    std::shared_ptr<RecordingInterpolation> again = pool.Get();
    ASSERT_EQ(again, move);
    again->SetInfo({0, 0, 0}, {0, 0, 8}, 2.0f, 0.0f, nullptr, nullptr);
    EXPECT_TRUE(again->Attached().empty());
    // The list belongs to the test class and still holds the values of the first use, so it is
    // emptied by hand.
    again->written.clear();
    manager.LaunchProcess(again);
    manager.UpdateProcesses(0.5f);
    ASSERT_EQ(again->written.size(), 1u);
    ExpectNear(again->written[0], {0, 0, 2});
}

// Freed halfway, the clock starts over even for a caller that drives the
// process by hand without launching it again.
TEST(Vector3InterpolateProcessTest, FreeingToThePoolClearsItsClock) {
    MemoryPool<RecordingInterpolation> pool(1);
    std::shared_ptr<RecordingInterpolation> move = pool.Get();
    move->SetInfo({0, 0, 0}, {8, 0, 0}, 2.0f, 0.0f, nullptr, nullptr);
    move->Start();
    move->Update(1.5f);
    ExpectNear(move->written.back(), {6, 0, 0});
    pool.Free(move);

    std::shared_ptr<RecordingInterpolation> again = pool.Get();
    ASSERT_EQ(again, move);
    // Neither SetInfo nor Start is called again, so the old end points and duration still apply:
    // 0.5 of 2 s gives 2. A clock kept at 1.5 s would give 8.
    again->Update(0.5f);
    ExpectNear(again->written.back(), {2, 0, 0});
}

}  // namespace

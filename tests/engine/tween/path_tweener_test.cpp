/*
 * Sends a transform along routes of points and checks its pace, its facing and its end. Several
 * tests build the same curve separately to learn its length, then compare the tween's timing or
 * headings with it. The world is stepped in fixed frames, so times are exact to within one frame.
 * The facing tests look at headings along the way, at the end of the route and on the return leg
 * of a loop. The edge cases are a route of one point, a transform that stands away from its route,
 * and a speed of zero.
 */
#include "engine/tween/path_tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/path_curve.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class PathTweenerTest : public test::TweenFixture {};

TEST_F(PathTweenerTest, CatmullRomAtASpeedTakesItsLengthOverTheSpeed) {
    const std::vector<Vector3> route{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {8, 0, 6}, {8, 0, 12}};
    const float speed = 4.0f;
    // The type and resolution match those given to the tween below, since another resolution would
    // measure a slightly different length.
    const float length = PathCurve(route, PathType::CatmullRom, 10).Length();
    Transform& mover = Place(route.front());
    bool done = false;
    Tween::Path(mover, route, speed, PathType::CatmullRom, PathMode::Full3D, 10)
        .SetSpeedBased()
        .OnComplete([&] { done = true; });

    const int frames = StepUntil([&] { return done; });
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, length / speed, kFrame);
    EXPECT_TRUE(Near(mover.position(), route.back()));
}

TEST_F(PathTweenerTest, LinearEaseAtASpeedCoversEqualDistancesEachFrame) {
    const std::vector<Vector3> route{{0, 0, 0}, {1, 0, 0}, {6, 0, 1}, {7, 0, 6}};
    Transform& mover = Place(route.front());
    const TweenHandle tween =
        Tween::Path(mover, route, 3.0f, PathType::CatmullRom).SetSpeedBased().SetEase(Ease::Linear);
    Vector3 previous = mover.position();
    StepFrames(1);
    // Checked after the step and before measuring, so the final frame, which may cover just the
    // remainder of the route, is not compared with a full step.
    while (tween.IsActive()) {
        const Vector3 now = mover.position();
        EXPECT_NEAR(Vector3::Distance(previous, now), 3.0f * kFrame, 0.03f * 3.0f * kFrame);
        previous = now;
        StepFrames(1);
    }
}

TEST_F(PathTweenerTest, WithoutAnEaseTheDefaultKeepsAnEvenPaceToTheEnd) {
    // A walk at a speed covers the same ground in every second, its last too.
    Transform& mover = Place({0, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {12, 0, 0}};
    Tween::Path(mover, route, 4.0f).SetSpeedBased();
    // At 4 units per second the mover stands at 6 after 1.5 seconds and at 10 after 2.5. The
    // second point falls within the last second of the 3 second walk, where an ease that slows
    // down would be off.
    StepSeconds(1.5f);
    EXPECT_TRUE(Near(mover.position(), {6, 0, 0}, 1e-3f));
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(mover.position(), {10, 0, 0}, 1e-3f));
}

TEST_F(PathTweenerTest, ARouteOfOnePointCompletesAtOnce) {
    Transform& mover = Place({3, 0, 2});
    const std::vector<Vector3> route{{3, 0, 2}};
    // A counter rather than a flag, so that a second completion in the later frames would show.
    int completions = 0;
    Tween::Path(mover, route, 5.0f, PathType::CatmullRom).SetSpeedBased().OnComplete([&] {
        ++completions;
    });
    StepFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mover.position(), Vector3(3, 0, 2));
    StepFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(PathTweenerTest, StartsWhereTheTransformStandsWhenTheRouteStartsElsewhere) {
    Transform& mover = Place({-4, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {4, 0, 0}};
    // The way from the transform to the route's first point counts as part of the path, making it
    // 8 units long and one second at this speed. A quarter of a second covers 2 units, from -4 to
    // -2.
    Tween::Path(mover, route, 8.0f).SetSpeedBased().SetEase(Ease::Linear);
    StepSeconds(0.25f);
    EXPECT_TRUE(Near(mover.position(), {-2, 0, 0}, 1e-3f));
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(mover.position(), {4, 0, 0}));
}

TEST_F(PathTweenerTest, LookAheadFacesAlongThePathAndKeepsTheLastHeading) {
    // Ten units north, then ten east.
    Transform& mover = Place({0, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    const TweenHandle tween = Tween::Path(mover, route, 5.0f, PathType::Linear, PathMode::Full3D)
                                  .SetSpeedBased()
                                  .SetEase(Ease::Linear)
                                  .SetLookAt(0.01f);
    // The look-ahead of 0.01 is a fraction of the 20 unit path, or 0.2 units. After one second the
    // mover is 5 units along the first leg, so the point ahead is still due north.
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(mover.forward(), Vector3::Forward(), 1e-3f));
    // Three seconds in, the mover has gone 15 units and is 5 past the corner, so it faces east.
    StepSeconds(2.0f);
    EXPECT_TRUE(Near(mover.forward(), Vector3::Right(), 1e-3f));
    // At the end no path is left ahead to give a direction, so the last heading has to stay.
    StepUntil([&] { return !tween.IsActive(); });
    EXPECT_TRUE(Near(mover.forward(), Vector3::Right(), 1e-3f));
}

TEST_F(PathTweenerTest, LookAheadOnACurveFacesWhereTheMoverWillBe) {
    const std::vector<Vector3> route{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {15, 0, -5}};
    const float speed = 6.0f;
    const float lookAhead = 0.05f;
    const float length = PathCurve(route, PathType::CatmullRom, 10).Length();
    Transform& mover = Place(route.front());
    const TweenHandle tween = Tween::Path(mover, route, speed, PathType::CatmullRom)
                                  .SetSpeedBased()
                                  .SetEase(Ease::Linear)
                                  .SetLookAt(lookAhead);
    std::vector<Vector3> positions;
    std::vector<Vector3> headings;
    while (tween.IsActive()) {
        // The step comes before the recording, so entry i holds the pose after frame i + 1, and
        // position and heading belong to the same frame.
        StepFrames(1);
        positions.push_back(mover.position());
        headings.push_back(mover.forward());
    }
    // The point looked at is where the mover stands this many frames later.
    const float framesAhead = lookAhead * length / (speed * kFrame);
    const auto whole = static_cast<std::size_t>(framesAhead);
    const float part = framesAhead - static_cast<float>(whole);
    // The bound keeps both recorded positions used for the interpolation inside the list, so the
    // last frames, whose point ahead was never recorded, are left out.
    for (std::size_t i = 0; i + whole + 1 < positions.size(); ++i) {
        const Vector3 later = Vector3::Lerp(positions[i + whole], positions[i + whole + 1], part);
        // A dot product above 0.999 allows about 2.6 degrees between the heading and the direction
        // to the later position.
        EXPECT_GT(Vector3::Dot(headings[i], (later - positions[i]).Normalized()), 0.999f)
            << "frame " << i;
    }
}

TEST_F(PathTweenerTest, LookAheadFacesBackOnTheReturnLegOfABackAndForthLoop) {
    Transform& mover = Place({0, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {0, 0, 10}};
    // Without SetSpeedBased the 1.0 is a duration, so each leg takes one second whatever its
    // length.
    Tween::Path(mover, route, 1.0f)
        .SetEase(Ease::Linear)
        .SetLookAt(0.1f)
        .SetLoops(2, LoopType::BackAndForth);
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(mover.forward(), Vector3::Forward(), 1e-3f));
    // At 1.5 seconds the mover is halfway back, at z = 5. Travel now runs towards the start, so
    // the point ahead lies behind the original direction.
    StepSeconds(1.0f);
    EXPECT_TRUE(Near(mover.position(), {0, 0, 5}, 0.2f));
    EXPECT_TRUE(Near(mover.forward(), Vector3::Back(), 1e-3f));
}

TEST_F(PathTweenerTest, OnlyTheFull3DModeTurnsTheTransform) {
    Transform& mover = Place({0, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {10, 0, 0}};
    // The route runs along +x while the transform faces +z, so a look-ahead that took effect would
    // show as a turn.
    Tween::Path(mover, route, 1.0f, PathType::Linear, PathMode::Ignore).SetLookAt(0.1f);
    StepSeconds(0.5f);
    EXPECT_GT(mover.position().x, 1.0f);
    EXPECT_TRUE(SameRotation(mover.rotation(), Quaternion::Identity()));
}

TEST_F(PathTweenerTest, ASpeedOfZeroWarnsAndHoldsTheStart) {
    Transform& mover = Place({0, 0, 0});
    const std::vector<Vector3> route{{0, 0, 0}, {10, 0, 0}};
    bool done = false;
    const TweenHandle tween =
        Tween::Path(mover, route, 0.0f).SetSpeedBased().OnComplete([&] { done = true; });
    // The warning must be present before any frame is stepped, so it comes from setting up the
    // tween and not from running it.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "A speed-based tween needs a positive speed; it stays at its start"));
    StepSeconds(2.0f);
    EXPECT_EQ(mover.position(), Vector3::Zero());
    // With no usable speed the tween neither moves nor finishes: it stays active, and code waiting
    // for its completion callback would wait on.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace engine

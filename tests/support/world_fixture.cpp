/*
 * Turns game seconds into whole fixed steps, rounding up.
 */
#include "tests/support/world_fixture.h"

#include <cmath>

#include "engine/routine/routine_scheduler.h"

namespace engine::test {

void WorldFixture::StepSeconds(float seconds) {
    // The tolerance keeps a quotient a hair above 60 from becoming 61 frames.
    const double frames =
        static_cast<double>(seconds) / world.fixedDeltaTime() - RoutineScheduler::kTimeTolerance;
    StepFrames(static_cast<int>(std::ceil(frames)));
}

}  // namespace engine::test

/*
 * Checks that ignoring a pair of layers works in either order and can be undone, and that layers
 * out of range change nothing but log an error.
 */
#include "engine/physics/layer_collision_matrix.h"

#include <gtest/gtest.h>

#include "engine/platform/log_capture.h"

namespace engine {
namespace {

TEST(LayerCollisionMatrix, IgnoringIsSymmetricAndUndone) {
    LayerCollisionMatrix matrix;
    EXPECT_TRUE(matrix.CanMeet(11, 12));
    matrix.IgnoreLayerCollision(11, 12);
    EXPECT_FALSE(matrix.CanMeet(12, 11));
    EXPECT_TRUE(matrix.GetIgnoreLayerCollision(11, 12));
    EXPECT_TRUE(matrix.CanMeet(11, 11));
    matrix.IgnoreLayerCollision(12, 11, false);
    EXPECT_TRUE(matrix.CanMeet(11, 12));
    // Comparing whole tables also catches a change left on some other pair.
    EXPECT_EQ(matrix, LayerCollisionMatrix{});
}

TEST(LayerCollisionMatrix, LayersOutsideTheTableAreRefused) {
    LayerCollisionMatrix matrix;
    LogCapture log;
    matrix.IgnoreLayerCollision(32, 1);
    EXPECT_EQ(matrix, LayerCollisionMatrix{});
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Layer collision: layers must be between 0 and 31, got 32 and 1"));
    // A layer outside the table counts as ignored, and asking logs a second error.
    EXPECT_TRUE(matrix.GetIgnoreLayerCollision(-1, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine

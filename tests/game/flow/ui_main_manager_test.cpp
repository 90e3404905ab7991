/*
 * Checks that one frame is enough for the main manager to hand the shared UIManager its
 * background, with its own transform as parent, and that no popup is queued.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

using UIMainManagerTest = FlowFixture;

TEST_F(UIMainManagerTest, HandsItsBackgroundToTheUIPackageOnItsFirstFrame) {
    EXPECT_EQ(engine::UIManager::Instance().background(), nullptr);

    StepFrames(1);

    EXPECT_EQ(engine::UIManager::Instance().background(), ui->background.Get());
    EXPECT_EQ(engine::UIManager::Instance().backgroundParent(), ui->transform());
    EXPECT_TRUE(ui->QueuePopup.empty());
}

}  // namespace

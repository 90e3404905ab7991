/*
 * Checks how the manager turns the stored level index into a template, and that an empty list or
 * an empty entry yields null and an error in the log.
 */
#include <gtest/gtest.h>

#include "tests/game/flow/flow_fixture.h"

namespace {

using GameManagerTest = FlowFixture;

TEST_F(GameManagerTest, GetLevelWrapsTheIndexRoundTheTemplates) {
    const struct {
        int index;
        int picked;
    } cases[] = {{0, 0}, {2, 2}, {3, 0}, {7, 1}, {-1, 2}, {-4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        manager->PlayerProfile.Level = c.index;
        EXPECT_EQ(manager->GetLevel(), manager->levels[c.picked].Get());
    }
}

TEST_F(GameManagerTest, GetLevelWithoutTemplatesLogsAndGivesNothing) {
    manager->levels.clear();
    EXPECT_EQ(manager->GetLevel(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "GameManager has no level templates to build"));
}

TEST_F(GameManagerTest, AnEmptyEntryLogsItsIndexAndBuildsNothing) {
    manager->levels[1] = nullptr;
    // 4 % 3 is 1, the emptied entry; the log names that wrapped index.
    manager->PlayerProfile.Level = 4;
    BuildFirstLevel();

    EXPECT_EQ(CurrentLevel(), nullptr);
    EXPECT_EQ(LevelsInScene(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "GameManager has no level template at index 1 of levels to build"));
}

}  // namespace

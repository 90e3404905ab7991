/*
 * Checks what a survey reads from two levels of the scene. Level 12 supplies the characters,
 * buttons, patrols and traps, and level 1 the frames of the tap and of the first drawing. The
 * expected numbers repeat the scene's own layout, so moving an object there means changing them
 * here.
 */
#include "app/solver/level_survey.h"

#include <gtest/gtest.h>

#include "tests/app/solver/surveyed_level.h"

namespace {

using engine::Vector2;

TEST(LevelSurveyTest, ReadsTheCharactersButtonsAndPatrolsOfALevel) {
    const SurveyedLevel level(12);
    const LevelSurvey& survey = level.survey();
    ASSERT_EQ(survey.characters().size(), 3u);
    EXPECT_EQ(survey.characters()[0].type, PlayerType::Assassin);
    EXPECT_EQ(survey.characters()[0].start, Vector2(-2.5f, -4.5f));
    EXPECT_EQ(survey.thief(), 1);
    EXPECT_EQ(survey.characters()[1].start, Vector2(0.0f, -4.8f));
    EXPECT_EQ(survey.CharacterName(2), "worker");
    EXPECT_EQ(survey.safeButton(), Vector2(3.5f, 5.45f));
    ASSERT_EQ(survey.buttons().size(), 3u);
    int safe = 0;
    for (const LevelSurvey::Button& button : survey.buttons()) {
        safe += button.safe ? 1 : 0;
    }
    EXPECT_EQ(safe, 1);
    ASSERT_EQ(survey.patrols().size(), 2u);
    ASSERT_FALSE(survey.patrols()[0].empty());
    EXPECT_EQ(survey.patrols()[0].front(), Vector2(-2.4f, 3.6f));
    // The laser, the saw's blade and the safe.
    EXPECT_EQ(survey.trapCount(), 3u);
    // Every character stands on the one floor the map covers.
    for (const LevelSurvey::Character& character : survey.characters()) {
        EXPECT_EQ(character.region, survey.characters()[0].region);
        // Equality alone would also hold if all the characters stood off the floor, since a point
        // off it has region -1.
        EXPECT_GE(character.region, 0);
    }
}

TEST(LevelSurveyTest, TheTapComesOnceTheLevelIsBuiltAndDrawingFollowsIt) {
    const SurveyedLevel level(1);
    EXPECT_GT(level.survey().tapFrame(), 1);
    EXPECT_LT(level.survey().tapFrame(), 60);
    // A tap at frame 10 held for 2 frames would put the first drawing at 13.
    EXPECT_EQ(level.survey().firstDrawingFrame(),
              level.survey().tapFrame() + LevelSurvey::kTapHold + 1);
}

}  // namespace

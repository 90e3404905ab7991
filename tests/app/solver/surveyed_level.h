#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/session/game_session.h"
#include "app/solver/level_survey.h"
#include "engine/platform/log.h"

// A shipped level of the game scene, chosen in a headless session and
// surveyed as the solver surveys it; the session holds a game of the level
// begun, so the floor can be asked about in its world.
class SurveyedLevel {
public:
    explicit SurveyedLevel(int level) : session_(Options()) {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        std::string problem;
        EXPECT_TRUE(session_.Load());
        EXPECT_TRUE(session_.ChooseLevel(level, problem)) << problem;
        survey_ = LevelSurvey::Of(session_, problem);
        EXPECT_TRUE(survey_.has_value()) << problem;
    }
    ~SurveyedLevel() { engine::Log::SetSink({}); }
    SurveyedLevel(const SurveyedLevel&) = delete;
    SurveyedLevel& operator=(const SurveyedLevel&) = delete;

    static std::string Scene() {
        const char* root = std::getenv("PROJECT_SOURCE_DIR");
        return std::string(root != nullptr ? root : ".") + "/assets/scenes/game.json";
    }
    static GameSession::Options Options() {
        GameSession::Options options{Scene(), 0};
        options.output = engine::RenderSystem::Output::Headless;
        return options;
    }

    GameSession& session() { return session_; }
    const LevelSurvey& survey() const { return *survey_; }

private:
    GameSession session_;
    std::optional<LevelSurvey> survey_;
};

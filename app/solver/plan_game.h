#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "app/session/input_script.h"
#include "app/session/replay_outcome.h"
#include "app/solver/level_state.h"
#include "app/solver/plan.h"
#include "engine/math/vector2.h"
#include "engine/scene/handle.h"

class Enemy;
class GameSession;
class LevelSurvey;
class Player;
class Trap;

// Plays a plan as a player's finger would draw it, in a fresh game of the
// session: the tap on the home screen, then each drawing after its wait,
// pressed on its character where it stands then, dragged along the
// shortest wall-respecting path through its targets one point a frame,
// each point far enough from the last for path drawing to take it, and let
// go. Everything fed is written down, so the runner replays the very game.
class PlanGame {
public:
    // A drawing as it was made.
    struct Drawing {
        int press = 0;
        int release = 0;
        // The floor points the finger went through, from the press.
        std::vector<engine::Vector2> route;
    };

    struct Result {
        ReplayOutcome outcome;
        // Frames stepped.
        int frames = 0;
        InputScript script;
        std::vector<Drawing> drawings;
        // False when a drawing could not be made as planned: its character
        // was dead or could not be picked out under the finger.
        bool drawnAsPlanned = true;
        // The level as the last drawing was about to begin, when the game
        // got that far.
        std::optional<LevelState> beforeLast;
        // How near (along the floor) the thief came to the safe's button
        // once the last drawing had begun.
        float closest = std::numeric_limits<float>::infinity();
    };

    // The grid cells LevelState places characters in, in floor units.
    static constexpr float kPlaceSize = 1.5f;
    // A game whose characters have all stood still this long after the
    // last drawing has nothing more coming.
    static constexpr int kStillFrames = 90;
    // The longest game played, a minute.
    static constexpr int kMaxFrames = 3600;
    // Between the points of a drawing: more than path drawing's least step
    // of 0.5, so each is taken.
    static constexpr float kDragStep = 0.55f;

    PlanGame(GameSession& session, const LevelSurvey& survey)
        : session_(session), survey_(survey) {}

    Result Play(const Plan& plan);

private:
    // Steps until the next frame to step is `frame`; false once the game is
    // over or too long.
    bool StepUntil(int frame);
    void Step();
    bool FindPieces();
    LevelState State() const;
    std::vector<engine::Vector2> Route(engine::Vector2 from,
                                       const std::vector<RouteTarget>& through) const;
    engine::Vector2 Resolve(const RouteTarget& target) const;
    std::optional<engine::Vector2> PressPoint(const Player& character) const;
    bool Draw(const PlanLeg& leg, int pressFrame);
    void Feed(int frame, InputScript::Event::Kind kind, engine::Vector2 point);
    void WatchThief();
    void PlayOut();

    GameSession& session_;
    const LevelSurvey& survey_;
    Result result_;
    // The level's pieces in the game being played, in the survey's order.
    std::vector<engine::Handle<Player>> characters_;
    std::vector<engine::Handle<Enemy>> guards_;
    std::vector<engine::Handle<Trap>> traps_;
    bool watchingThief_ = false;
};

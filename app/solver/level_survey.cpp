/*
 * Plays a level just far enough to gather what planning needs. Of restarts the session, steps it
 * until the level is built, then copies out the characters, buttons, patrols and trap count and
 * builds the FloorMap with the safe's button as its goal. Only then does it look for the earliest
 * frame at which a tap starts play, since each try restarts the session. Failures return nothing
 * and put a reason in problem.
 */
#include "app/solver/level_survey.h"

#include "app/session/game_session.h"
#include "app/session/input_script.h"
#include "engine/scene/transform.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"
#include "game/hazards/trap.h"
#include "game/hazards/trap_button.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"

namespace {

// The level is built 0.1 s after the start; a few seconds covers any scene.
constexpr int kBuildPatience = 300;
// The latest frame the home screen's tap is tried at.
constexpr int kTapPatience = 300;

engine::Vector2 Floor(engine::Vector3 point) {
    return {point.x, point.z};
}

// Steps until the level is built and its objects have had their first
// frame; false when it never is.
bool StepUntilBuilt(GameSession& session) {
    // An empty script lets the game run without any pointer input.
    const InputScript nothing;
    for (int frame = 0; frame < kBuildPatience; ++frame) {
        session.Step(nothing);
        if (LevelSurvey::LevelInPlay() != nullptr) {
            session.Step(nothing);
            return true;
        }
    }
    return false;
}

InputScript::Event Pointer(int frame, InputScript::Event::Kind kind, engine::Vector2 point) {
    InputScript::Event event;
    event.frame = frame;
    event.kind = kind;
    event.position = point;
    event.onFloor = true;
    return event;
}

// Whether a tap at `frame` on a fresh game starts play.
bool TapStartsPlay(GameSession& session, int frame) {
    // Each try needs a fresh game, or the effects of an earlier tap would blur the answer. Play
    // runs up to the frame of the release, and an enabled drawLine is the sign that play has
    // begun.
    if (!session.Restart()) {
        return false;
    }
    InputScript tap;
    tap.Add(Pointer(frame, InputScript::Event::Kind::Down, {}));
    tap.Add(Pointer(frame + LevelSurvey::kTapHold, InputScript::Event::Kind::Up, {}));
    session.Play(tap, frame + LevelSurvey::kTapHold);
    const GameController* controller = GameController::Instance();
    return controller != nullptr && controller->drawLine && controller->drawLine->enabled();
}

}  // namespace

Level* LevelSurvey::LevelInPlay() {
    GameController* controller = GameController::Instance();
    return controller != nullptr ? controller->level.Get() : nullptr;
}

// A number is added only when the type occurs more than once. For thief, worker, thief the names
// are "thief 1", "worker" and "thief 2": same counts all of the type, while place stops growing at
// the character asked for.
std::string LevelSurvey::CharacterName(int character) const {
    static constexpr const char* kNames[] = {"assassin", "thief", "worker"};
    const PlayerType type = characters_[character].type;
    int same = 0;
    int place = 0;
    for (int other = 0; other < static_cast<int>(characters_.size()); ++other) {
        if (characters_[other].type == type) {
            ++same;
            place = other <= character ? same : place;
        }
    }
    // The type's value is the index into kNames, so the names must stay in the order of
    // PlayerType's values.
    std::string name = kNames[static_cast<int>(type)];
    return same > 1 ? name + " " + std::to_string(place) : name;
}

std::optional<LevelSurvey> LevelSurvey::Of(GameSession& session, std::string& problem) {
    if (!session.Restart() || !StepUntilBuilt(session)) {
        problem = "the level is never built";
        return std::nullopt;
    }
    Level& level = *LevelInPlay();
    LevelSurvey survey(FloorMap::Of(level));
    for (const engine::Handle<Player>& player : level.players) {
        if (!player) {
            problem = "the level lists a character it does not hold";
            return std::nullopt;
        }
        // Read before the push below, the list's size is the index this character is about to get.
        // Only the first thief is recorded.
        if (player->PlayerType == PlayerType::Thief && survey.thief_ < 0) {
            survey.thief_ = static_cast<int>(survey.characters_.size());
        }
        const engine::Vector2 start = Floor(player->transform()->position());
        survey.characters_.push_back({player->PlayerType, start, survey.map_.RegionOf(start)});
    }
    bool haveSafe = false;
    for (const TrapButton* button : level.GetComponentsInChildren<TrapButton>()) {
        const bool safe = button->triggerType == TriggerType::DoorSafe;
        const engine::Vector2 at = Floor(button->transform()->position());
        survey.buttons_.push_back({at, safe});
        // Every button is listed, but the first safe button found becomes the goal.
        if (safe && !haveSafe) {
            survey.safeButton_ = at;
            haveSafe = true;
        }
    }
    for (Enemy* guard : level.GetComponentsInChildren<Enemy>()) {
        std::vector<engine::Vector2> patrol;
        for (const engine::Vector3& point : guard->path()) {
            patrol.push_back(Floor(point));
        }
        survey.patrols_.push_back(std::move(patrol));
    }
    survey.trapCount_ = level.GetComponentsInChildren<Trap>().size();
    if (survey.thief_ < 0) {
        problem = "the level has no thief to open the safe";
        return std::nullopt;
    }
    if (!haveSafe) {
        problem = "the level has no safe's button";
        return std::nullopt;
    }
    survey.map_.SetGoal(survey.safeButton_);
    // Tries begin at the frame the level was ready and run through 300 inclusive, so the first
    // success is the earliest in that range. The session is then left in the game that tap
    // started.
    const int built = session.world().frameCount();
    for (int frame = built; frame <= kTapPatience; ++frame) {
        if (TapStartsPlay(session, frame)) {
            survey.tapFrame_ = frame;
            return survey;
        }
    }
    problem = "no tap on the home screen starts play";
    return std::nullopt;
}

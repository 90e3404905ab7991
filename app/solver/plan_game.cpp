/*
 * Plays a plan by restarting the session and extending an input script while the game runs: a
 * drawing's events are added just before their frames are stepped, because the finger's path
 * depends on where the characters and guards then stand. Play steps to each leg's press, Draw
 * makes the drawing, and PlayOut runs on to a result, a standstill or a frame limit. Every frame
 * goes through Step, which keeps the count, the outcome and the thief's closest distance in
 * result_. Handles to the level's pieces are gathered once per game, at the first leg.
 */
#include "app/solver/plan_game.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/session/game_session.h"
#include "app/solver/level_survey.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "game/common/scene_constants.h"
#include "game/enemies/enemy.h"
#include "game/flow/game_controller.h"
#include "game/flow/level.h"
#include "game/hazards/trap.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"

namespace {

using engine::Vector2;
using Kind = InputScript::Event::Kind;

// Path drawing casts the finger this far.
constexpr float kPickDistance = 1000.0f;
// Where else on a character the finger may press when another character
// stands in front of it: a character is picked by its whole collider.
constexpr Vector2 kPressOffsets[] = {{0.0f, 0.0f}, {0.0f, 0.3f},  {0.0f, -0.3f},
                                     {0.3f, 0.0f}, {-0.3f, 0.0f}, {0.0f, 0.5f}};

// The floor is the x-z plane, so a floor point's y is the world's z.
Vector2 Floor(engine::Vector3 point) {
    return {point.x, point.z};
}

// A replay file keeps two decimals; the game is fed the number the file
// will give back, so the replay plays the game the solver played.
float Written(float value) {
    // Printing and reading back does the rounding: 1.237 becomes "1.24" and then the float nearest
    // to 1.24, the same number a reader of the file gets.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    float read = 0.0f;
    std::from_chars(text, text + std::strlen(text), read);
    return read;
}

Vector2 Written(Vector2 point) {
    return {Written(point.x), Written(point.y)};
}

// Points along `route` spaced evenly, a step of at least kDragStep apart,
// the last one at its end.
std::vector<Vector2> DragPoints(const std::vector<Vector2>& route) {
    float length = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i) {
        length += Vector2::Distance(route[i - 1], route[i]);
    }
    // Rounding the count down makes the step at least kDragStep. A route 2.0 long gives 2.0 / 0.55
    // = 3.6, so 3 steps of 0.667, with points at 0.667, 1.333 and the end; a route shorter than
    // 0.55 gives no points.
    const int steps = static_cast<int>(length / PlanGame::kDragStep);
    std::vector<Vector2> points;
    if (steps == 0) {
        return points;
    }
    const float step = length / static_cast<float>(steps);
    std::size_t segment = 1;
    float walked = 0.0f;
    for (int i = 1; i < steps; ++i) {
        const float at = step * static_cast<float>(i);
        // `walked` is the length of the segments already passed, and `segment` the end of the
        // current one. Both only move forward because `at` grows, and the last segment is never
        // left, whatever the rounding of the sums.
        while (segment + 1 < route.size() &&
               walked + Vector2::Distance(route[segment - 1], route[segment]) < at) {
            walked += Vector2::Distance(route[segment - 1], route[segment]);
            ++segment;
        }
        const float piece = Vector2::Distance(route[segment - 1], route[segment]);
        // A segment of no length would divide by zero, so its end is taken.
        const float t = piece > 0.0f ? std::clamp((at - walked) / piece, 0.0f, 1.0f) : 1.0f;
        points.push_back(Written(Vector2::Lerp(route[segment - 1], route[segment], t)));
    }
    // The end is added from the route itself, so the drawing finishes on its target without the
    // error of the summed steps.
    points.push_back(Written(route.back()));
    return points;
}

}  // namespace

PlanGame::Result PlanGame::Play(const Plan& plan) {
    result_ = Result{};
    characters_.clear();
    guards_.clear();
    traps_.clear();
    watchingThief_ = false;
    if (!session_.Restart()) {
        result_.drawnAsPlanned = false;
        return result_;
    }
    Feed(survey_.tapFrame(), Kind::Down, {});
    Feed(survey_.tapFrame() + LevelSurvey::kTapHold, Kind::Up, {});
    // With the tap at frame 10, the finger lifts at 12 and a drawing may begin at 13; a first leg
    // with a delay of 90 is then pressed at 103.
    int next = survey_.firstDrawingFrame();
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
        const PlanLeg& leg = plan.legs[i];
        const int press = next + leg.delay;
        // A game that ends or runs too long before this press returns with drawnAsPlanned still
        // true: the outcome tells what happened, not the drawing.
        if (!StepUntil(press) || !FindPieces()) {
            return result_;
        }
        // The state is taken before the last press, and the thief is watched from here on, so what
        // it came near during earlier drawings does not count in `closest`.
        if (i + 1 == plan.legs.size()) {
            result_.beforeLast = State();
            watchingThief_ = true;
        }
        if (!Draw(leg, press)) {
            result_.drawnAsPlanned = false;
            return result_;
        }
        next = result_.drawings.back().release + 1;
    }
    PlayOut();
    return result_;
}

void PlanGame::Step() {
    // The session reads the script as it steps, so an event must be in it before its frame is
    // played.
    session_.Step(result_.script);
    ++result_.frames;
    result_.outcome = session_.outcome();
    if (watchingThief_) {
        WatchThief();
    }
}

bool PlanGame::StepUntil(int frame) {
    // frameCount() is the last frame stepped. For a press at 103 the loop stops at 102, and the
    // step made by Draw plays frame 103 with the press in it.
    while (session_.world().frameCount() + 1 < frame) {
        if (result_.outcome.result != ReplayOutcome::Result::None ||
            session_.world().frameCount() >= kMaxFrames) {
            return false;
        }
        Step();
    }
    return result_.outcome.result == ReplayOutcome::Result::None;
}

bool PlanGame::FindPieces() {
    // The lists are kept for the whole game, so an index goes on meaning the same piece after
    // others have died.
    if (!characters_.empty()) {
        return true;
    }
    const Level* level = LevelSurvey::LevelInPlay();
    if (level == nullptr) {
        return false;
    }
    for (const engine::Handle<Player>& player : level->players) {
        characters_.push_back(player);
    }
    for (Enemy* guard : level->GetComponentsInChildren<Enemy>()) {
        guards_.emplace_back(guard);
    }
    for (Trap* trap : level->GetComponentsInChildren<Trap>()) {
        traps_.emplace_back(trap);
    }
    // Legs and survey_.thief() index characters by the survey's order, so a different number of
    // them makes the plan unplayable.
    return characters_.size() == survey_.characters().size();
}

LevelState PlanGame::State() const {
    LevelState state;
    // Each guard has one bit of a 64-bit mask, so those past the 64th are left out. Guards 0 and 2
    // down give 5.
    for (std::size_t i = 0; i < guards_.size() && i < 64; ++i) {
        if (guards_[i] && guards_[i]->die) {
            state.guardsDown |= std::uint64_t{1} << i;
        }
    }
    for (std::size_t i = 0; i < traps_.size() && i < 64; ++i) {
        if (traps_[i] && traps_[i]->isOpen) {
            state.trapsOpen |= std::uint64_t{1} << i;
        }
    }
    for (const engine::Handle<Player>& character : characters_) {
        if (!character || !character->collider || !character->collider->enabled()) {
            // A character out of play gets an empty place and not none at all, so the places of
            // the others keep their index.
            state.places.emplace_back();
            continue;
        }
        const Vector2 at = Floor(character->transform()->position());
        // Rounding down, not toward zero, keeps the cells equal in size across the origin: x =
        // -0.2 falls in cell -1 and x = 0.2 in cell 0.
        state.places.emplace_back(std::pair{static_cast<int>(std::floor(at.x / kPlaceSize)),
                                            static_cast<int>(std::floor(at.y / kPlaceSize))});
    }
    return state;
}

Vector2 PlanGame::Resolve(const RouteTarget& target) const {
    // A guard that is out of range or gone falls back to the target's own point, which is the
    // origin unless the plan set it.
    if (target.kind == RouteTarget::Kind::Point || target.guard < 0 ||
        target.guard >= static_cast<int>(guards_.size()) || !guards_[target.guard]) {
        return target.point;
    }
    const engine::Transform& guard = *guards_[target.guard]->transform();
    return Floor(guard.position() + guard.forward() * target.lead);
}

std::vector<Vector2> PlanGame::Route(Vector2 from, const std::vector<RouteTarget>& through) const {
    std::vector<Vector2> route = {from};
    for (const RouteTarget& target : through) {
        const std::vector<Vector2> piece = survey_.map().Path(route.back(), Resolve(target));
        // A target that cannot be reached ends the route at the one before, and the drawing is
        // still made that far.
        if (piece.empty()) {
            break;
        }
        // The path's first point is where the route already stands, so it is skipped to avoid a
        // doubled point.
        route.insert(route.end(), piece.begin() + 1, piece.end());
    }
    return route;
}

std::optional<Vector2> PlanGame::PressPoint(const Player& character) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vector2 at = Floor(character.transform()->position());
    for (const Vector2 offset : kPressOffsets) {
        // The point is rounded before it is tested, so the ray goes through the same spot the
        // script will press.
        const Vector2 point = Written(at + offset);
        const engine::Vector3 screen = engine::Vector3(
            static_cast<Vector2>(camera->WorldToScreenPoint({point.x, 0.0f, point.y})));
        engine::RaycastHit hit;
        // The ray must meet this very character first. When another stands in front, the next
        // offset is tried, and if all fail the drawing is given up.
        if (engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kPickDistance,
                                     SceneConstants::Layers::PlayerMask) &&
            hit.collider->GetComponent<Player>() == &character) {
            return point;
        }
    }
    return std::nullopt;
}

void PlanGame::Feed(int frame, Kind kind, Vector2 point) {
    InputScript::Event event;
    event.frame = frame;
    event.kind = kind;
    event.position = point;
    // Positions are floor coordinates and not pixels.
    event.onFloor = true;
    result_.script.Add(event);
}

bool PlanGame::Draw(const PlanLeg& leg, int pressFrame) {
    if (leg.character < 0 || leg.character >= static_cast<int>(characters_.size())) {
        return false;
    }
    const engine::Handle<Player>& character = characters_[leg.character];
    if (!character || !character->collider || !character->collider->enabled()) {
        return false;
    }
    const std::optional<Vector2> press = PressPoint(*character);
    if (!press) {
        return false;
    }
    // The route is worked out before the press is stepped, so guards are aimed at where they stand
    // now and not followed while the finger moves.
    const std::vector<Vector2> drags =
        DragPoints(Route(Floor(character->transform()->position()), leg.through));
    Drawing drawing;
    drawing.press = pressFrame;
    drawing.route.push_back(*press);
    Feed(pressFrame, Kind::Down, *press);
    Step();
    const GameController* controller = GameController::Instance();
    const DrawLine* drawLine = controller != nullptr ? controller->drawLine.Get() : nullptr;
    // The game itself confirms the press: unless path drawing is now dragging this character, the
    // moves below would draw nothing, or draw for someone else.
    if (drawLine == nullptr || !drawLine->isDrag || drawLine->player.Get() != character.Get()) {
        return false;
    }
    int frame = pressFrame;
    // One point is fed for each frame stepped. A press at 103 with three points moves at 104, 105
    // and 106 and lets go at 107, so the next leg's wait counts from 108.
    for (const Vector2 point : drags) {
        Feed(++frame, Kind::Move, point);
        drawing.route.push_back(point);
        Step();
    }
    drawing.release = ++frame;
    Feed(drawing.release, Kind::Up, drawing.route.back());
    Step();
    result_.drawings.push_back(std::move(drawing));
    return true;
}

void PlanGame::WatchThief() {
    const engine::Handle<Player>& thief = characters_[survey_.thief()];
    if (!thief) {
        return;
    }
    // Where the map has no distance to the goal, `closest` stays as it was.
    if (const std::optional<float> left =
            survey_.map().DistanceToGoal(Floor(thief->transform()->position()))) {
        result_.closest = std::min(result_.closest, *left);
    }
}

void PlanGame::PlayOut() {
    const int lastEvent = result_.script.lastFrame();
    std::vector<Vector2> last;
    int still = 0;
    // The game stops at the first of four: a result, kStillFrames without movement, the session's
    // allowance after the last event, or kMaxFrames.
    while (result_.outcome.result == ReplayOutcome::Result::None && still < kStillFrames &&
           session_.world().frameCount() < lastEvent + GameSession::kFramesAfterLastEvent &&
           session_.world().frameCount() < kMaxFrames) {
        Step();
        std::vector<Vector2> now;
        for (const engine::Handle<Player>& character : characters_) {
            now.push_back(character ? Floor(character->transform()->position()) : Vector2());
        }
        // Any movement of any character starts the count again. The first pass compares with an
        // empty list, so it counts as movement.
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
}

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/solver/floor_map.h"
#include "engine/math/vector2.h"
#include "game/common/player_type.h"

class GameSession;
class Level;

// What the solver knows of a level before it plays it: its characters and
// where they start, the safe's button, the other buttons, the guards'
// patrols, the floor's map, and the frame at which the tap on the home
// screen starts play. Read once from a game of the level and only read
// afterwards, by the games on every thread.
class LevelSurvey {
public:
    struct Character {
        PlayerType type = PlayerType::Assassin;
        engine::Vector2 start;
        // The part of the floor map it starts on.
        int region = -1;
    };
    struct Button {
        engine::Vector2 position;
        // The safe's button, which only the thief works.
        bool safe = false;
    };

    // Surveys the level `session` has chosen, restarting it as needed; the
    // session is left with a game of it begun. Nullopt, with `problem`
    // saying why, for a level the solver cannot play: no thief, no safe's
    // button, or a home screen whose tap never starts play.
    static std::optional<LevelSurvey> Of(GameSession& session, std::string& problem);

    const std::vector<Character>& characters() const { return characters_; }
    // The first thief of the level's list.
    int thief() const { return thief_; }
    const std::vector<Button>& buttons() const { return buttons_; }
    engine::Vector2 safeButton() const { return safeButton_; }
    // Each guard's patrol points, in the level's order of guards.
    const std::vector<std::vector<engine::Vector2>>& patrols() const { return patrols_; }
    std::size_t trapCount() const { return trapCount_; }
    const FloorMap& map() const { return map_; }
    // The frames of the home screen's tap: pressed, then let go.
    int tapFrame() const { return tapFrame_; }
    static constexpr int kTapHold = 2;
    // The first frame a drawing may begin on.
    int firstDrawingFrame() const { return tapFrame_ + kTapHold + 1; }

    // "thief", "worker 2" when a level has two of a kind.
    std::string CharacterName(int character) const;

    // The level in play in the current world, null before it is built.
    static Level* LevelInPlay();

private:
    explicit LevelSurvey(FloorMap map) : map_(std::move(map)) {}

    std::vector<Character> characters_;
    int thief_ = -1;
    std::vector<Button> buttons_;
    engine::Vector2 safeButton_;
    std::vector<std::vector<engine::Vector2>> patrols_;
    std::size_t trapCount_ = 0;
    FloorMap map_;
    int tapFrame_ = 0;
};

#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One level's button in the level select, as the scene draws it: the
// level's number on a square in the colour of its state, a mark on a level
// won and a lock on a level not open yet. The level select copies the
// scene's template cell once per level of the list.
class LevelCell : public engine::Behaviour {
public:
    enum class State : std::uint8_t { Open, Won, Next, Locked };

    static void Register();

    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Text> number;
    engine::Handle<engine::SceneObject> wonMark;
    engine::Handle<engine::SceneObject> lockMark;
    engine::Color openColor = engine::Color(0.93f, 0.93f, 0.9f);
    engine::Color wonColor = engine::Color(0.36f, 0.72f, 0.46f);
    engine::Color nextColor = engine::Color(1.0f, 0.8f, 0.25f);
    engine::Color lockedColor = engine::Color(0.3f, 0.32f, 0.38f);
    // The number's height as a share of the cell's side.
    float numberShare = 0.45f;

    // Shows the level numbered `levelNumber` in `state`; a locked cell
    // cannot be tapped.
    void Show(int levelNumber, State state);
    // Makes the cell a square of `side` canvas units, its number in scale.
    void Resize(float side);
    State state() const { return state_; }
    int levelNumber() const { return levelNumber_; }

private:
    State state_ = State::Locked;
    int levelNumber_ = 0;
};

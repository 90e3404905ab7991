#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

// Component types registered for the scene-file tests, with a field of every
// kind a file can set.
namespace engine::test {

enum class Kind : std::uint8_t { Assassin = 0, Thief = 1, Worker = 2 };

struct Tuning {
    float speed = 0.0f;
    int lives = 0;
    Kind kind = Kind::Assassin;
};

class Vision : public Behaviour {
public:
    float viewAngle = 0.0f;
};

class Guard : public Behaviour {
public:
    float speed = 0.0f;
    int count = 0;
    std::uint8_t small = 0;
    bool closepath = false;
    std::string label;
    Kind kind = Kind::Assassin;
    Vector2 size;
    Vector3 offset;
    Quaternion facing;
    Color tint;
    Handle<SceneObject> target;
    Handle<Vision> vision;
    Handle<Transform> anchor;
    Handle<Guard> partner;
    Handle<Component> any;
    std::vector<int> numbers;
    std::vector<Handle<Guard>> partners;
    Tuning tuning;
    std::vector<Tuning> tunings;

    // What the references held when the guard woke.
    bool visionSetOnAwake = false;

protected:
    void Awake() override { visionSetOnAwake = static_cast<bool>(vision); }
};

// A guard type that declares Guard as its base.
class Sentry : public Guard {
public:
    float alertness = 0.0f;
};

// A manager a scene holds one of.
class Ledger : public Behaviour {
public:
    static constexpr bool kOnePerScene = true;
};

// Registers the types above; each test of scene files calls it first.
void RegisterTestComponents();

}  // namespace engine::test

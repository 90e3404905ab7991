#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_types.h"
#include "tests/engine/math/math_expect.h"
#include "tests/support/world_fixture.h"

namespace engine::test {

// A world with helpers to place objects and to step until a tween is done.
class TweenFixture : public WorldFixture {
protected:
    TweenFixture() { RegisterTweenTypes(); }

    static constexpr float kFrame = World::kDefaultFixedStep;

    Transform& Place(Vector3 position, const std::string& name = "mover") {
        Transform& transform = *SceneObject::Create(name)->transform();
        transform.SetPosition(position);
        return transform;
    }

    // Steps until `done` holds, at most `limit` frames; returns the frames stepped.
    template <class Done>
    int StepUntil(Done done, int limit = 100000) {
        int frames = 0;
        while (!done() && frames < limit) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }
};

}  // namespace engine::test

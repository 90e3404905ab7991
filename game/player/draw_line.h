#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

class Player;

// Turns the finger into a route: a press on a character starts it, the drag
// collects floor points spaced more than `delta_distance` apart with a trail
// following the finger, and the release hands the route to that character.
// A point whose straight way from the last one crosses a wall is not taken:
// the route waits at the wall until the finger is back in clear reach.
// The game controller switches it on for play and off while a level is built
// or a game ends.
class DrawLine : public engine::Behaviour {
public:
    static void Register();

    // The trail of the finger; its own transform follows the finger.
    engine::Handle<engine::TrailRenderer> trail;
    // The least distance between consecutive route points, scene units.
    float delta_distance = 0.5f;
    bool isDrag = false;
    // The route on the floor, starting at the pressed character.
    std::vector<engine::Vector3> path;
    // The same points raised off the floor, for the route line.
    std::vector<engine::Vector3> pathLine;
    // The last accepted point.
    engine::Vector3 start;
    engine::Ray ray;
    engine::RaycastHit hit;
    engine::Handle<::Player> player;
    // Heard as a route is begun and as it is handed over; optional.
    engine::Handle<engine::AudioSource> pressSound;
    engine::Handle<engine::AudioSource> releaseSound;

protected:
    void Update() override;
    // Switching drawing off ends a drag without handing anything over, so a
    // route begun before a level was rebuilt can never reach a character.
    void OnDisable() override;

private:
    void Press();
    void Drag();
    void Release();
    // Casts the pointer's ray into `hit`; false when nothing on `layerMask`
    // lies within reach.
    bool CastPointer(int layerMask);
    // Whether a collider on the wall layer lies on the straight way between
    // the two floor points.
    static bool CrossesWall(engine::Vector3 from, engine::Vector3 to);

    // Drawing stays dead without a main camera; said once, and again only
    // if a camera came and went.
    bool reportedNoCamera_ = false;
};

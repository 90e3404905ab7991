#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/flow/player_type.h"
#include "game/player/ihuman.h"

// A character the player steers: it shows the model of its kind, walks the
// routes drawn for it along a smooth curve with the route shown on the floor,
// attacks, stops when a guard opens fire, and dies with the effect of what
// killed it. Its death loses the game.
class Player : public engine::Behaviour, public Ihuman {
public:
    static void Register();

    ::PlayerType PlayerType = ::PlayerType::Assassin;
    // The model shown now; replaced by the one of PlayerType on the first frame.
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::LineRenderer> line;
    // One model per kind, in PlayerType order.
    std::vector<engine::Handle<engine::Animator>> allanimator;
    engine::Handle<engine::Transform> center;
    engine::Handle<engine::ParticleSystem> fxblood;
    engine::Handle<engine::ParticleSystem> fxspark;
    // The route being walked and its speed, set when a route starts.
    std::vector<engine::Vector3> path;
    float speed = 0.0f;

    // Where guards aim their bullets.
    engine::Transform* Center() const { return center.Get(); }

    // Walks `newPath` from where the character stands (its first point) and
    // shows `pathline`, the same route raised off the floor. A walk still
    // running is left to run beside the new one.
    void DrawLine(std::vector<engine::Vector3> newPath,
                  const std::vector<engine::Vector3>& pathline);
    // Halts the walk for good where it is and plays the attack; idle 2 s later.
    void Attack();
    // Ends the walk without completing it, so the route line stays shown.
    void Stop();
    // Every call dies again and ends the game again: a late bullet after a
    // trap has killed the character ends it a second time.
    void Die(DieType dieType) override;
    void Dance();

protected:
    void Start() override;

private:
    void Idle();
    void Ef(DieType dieType);
    void Trigger(int id);
    engine::Routine IdleAfterAttack();
};

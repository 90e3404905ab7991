#pragma once

#include <vector>

#include "core/events/multicast_delegate.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/common/config.h"
#include "game/common/ihuman.h"
#include "game/common/player_type.h"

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
    // The tuning record, handed down by whoever builds the level; each route
    // reads its walking speed from it anew.
    engine::Handle<Config> config;
    // A step heard now and then while the character walks; optional.
    engine::Handle<engine::AudioSource> footstepSound;
    // Shown where the body lies after a bloody death, until the level goes;
    // optional.
    engine::Handle<engine::SceneObject> stain;
    // Raised on every death, so whoever built the level decides what a death
    // means for the game; the character itself knows nothing above it.
    Norvale::Core::Runtime::Events::MulticastDelegate<DieType> onDie;

    // Where guards aim their bullets.
    engine::Transform* Center() const { return center.Get(); }

    // Walks `newPath` from where the character stands (its first point) and
    // shows `pathline`, the same route raised off the floor. A walk still
    // running is left to run beside the new one. Without a tuning record
    // there is no speed to walk at: an error, and nothing changes.
    void DrawLine(std::vector<engine::Vector3> newPath,
                  const std::vector<engine::Vector3>& pathline);
    // Halts the walk for good where it is and plays the attack; idle 2 s later.
    void Attack();
    // Ends the walk without completing it, so the route line stays shown.
    void Stop();
    // Every call dies again and raises onDie again: a late bullet after a
    // trap has killed the character ends the game a second time.
    void Die(DieType dieType) override;
    void Dance();

protected:
    void Start() override;
    void Update() override;

private:
    void Idle();
    void Ef(DieType dieType);
    void Trigger(int id);
    engine::Routine IdleAfterAttack();

    // Whether a walk is under way, for the footsteps, and the game time
    // left until the next step is heard.
    bool walking_ = false;
    float untilStep_ = 0.0f;
};

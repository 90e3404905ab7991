#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/path_type.h"
#include "engine/tween/tween_path.h"
#include "game/common/ihuman.h"

class Player;

// A guard: walks its authored route from the first frame, freezes and shoots
// a character that steps into its cone, dies to an assassin that reaches it
// and, like a character, to whatever kills through Ihuman.
//
// Its own body collider reports the characters that walk into it, so that
// collider sits on the guard's object; the cone's EnemyTrigger sits beside
// the cone's mesh collider on `fieldofview` for the same reason.
class Enemy : public engine::Behaviour, public Ihuman {
public:
    static void Register();

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Collider> colldier;
    engine::Handle<engine::SceneObject> fieldofview;
    engine::Handle<engine::SceneObject> camtarget;
    engine::Handle<engine::TweenPath> dopath;
    engine::Handle<engine::Transform> shotpoint;
    engine::Handle<engine::ParticleSystem> fxBlood;
    engine::Handle<engine::ParticleSystem> fxLaser;
    bool closepath = false;
    engine::PathType pathtype = engine::PathType::Linear;
    float speed = 2.0f;
    // Set by the first death; never set back.
    bool die = false;
    // The character last attacked.
    engine::Handle<Player> player;
    // Heard as the guard starts to aim, as it fires and as its bullet
    // strikes; each optional.
    engine::Handle<engine::AudioSource> alertSound;
    engine::Handle<engine::AudioSource> shotSound;
    engine::Handle<engine::AudioSource> hitSound;
    // The flash at the muzzle as the guard fires, and the stain left under
    // a body that bled; each optional.
    engine::Handle<engine::ParticleSystem> fxShot;
    engine::Handle<engine::SceneObject> stain;

    // The patrol route: the route component's own list, so closing it and
    // reversing it change that list. Empty before the first frame.
    std::vector<engine::Vector3>& path();

    // Freezes `target`, turns to it and shoots it a second later. Every call
    // fires its own bullet; a dead guard does nothing.
    void Attack(Player& target);
    // Only the first call has an effect; the body stays where it fell.
    void Die(DieType diefType) final;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Move();
    void OnPassComplete();
    // The bullet kills the character it was fired at, even when a later
    // attack has turned the guard to another one.
    engine::Routine CreateBullet(engine::Handle<Player> target);
    void Ef(DieType dieType);
    void Trigger(int id);
};

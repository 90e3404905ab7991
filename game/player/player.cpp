#include "game/player/player.h"

#include <cstddef>
#include <string>
#include <utility>

#include "engine/platform/log.h"
#include "engine/routine/wait_for_seconds.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/common/animator_paramater.h"
#include "game/common/fall_clear.h"

namespace {

const auto kPlayerFields = [](auto& type) {
    type.Field("PlayerType", &Player::PlayerType, ::PlayerType::Assassin)
        .Field("animator", &Player::animator)
        .Required()
        .Field("collider", &Player::collider)
        .Required()
        .Field("line", &Player::line)
        .Required()
        .Field("allanimator", &Player::allanimator)
        .Required()
        .Field("center", &Player::center)
        .Required()
        .Field("fxblood", &Player::fxblood)
        .Required()
        .Field("fxspark", &Player::fxspark)
        .Required()
        .Field("footstepSound", &Player::footstepSound)
        .Field("stain", &Player::stain)
        .Operation("Dance", &Player::Dance);
};

// Long enough for the attack to play out before the character stands idle.
constexpr engine::WaitForSeconds kAttackLength{2.0f};
// Curve pieces per route segment: enough for an even walking speed.
constexpr int kPathResolution = 10;
// How far ahead along the route the character looks, as a share of its length.
constexpr float kLookAhead = 0.1f;
// A walking pace: a step about every third of a second.
constexpr float kStepSeconds = 0.32f;
// The first step follows the release closely, as the walk shows at once.
constexpr float kFirstStepSeconds = 0.08f;
// How far behind it a character's body reaches once it has toppled.
constexpr float kFallReach = 2.5f;

}  // namespace

void Player::Register() {
    engine::RegisterComponent<Player>("Player", kPlayerFields);
}

void Player::Start() {
    // Without a model for its kind the character keeps the animator it was given, and it still
    // goes idle below.
    const auto index = static_cast<std::size_t>(PlayerType);
    if (index >= allanimator.size() || !allanimator[index]) {
        engine::Log::Error("Player '" + name() + "': no model for PlayerType " +
                           std::to_string(index) + " in allanimator");
    } else {
        // The old model is hidden before the new one is shown, so if both are the same object it
        // ends up visible.
        if (animator) {
            animator->sceneObject()->SetActive(false);
        }
        animator = allanimator[index];
        animator->sceneObject()->SetActive(true);
    }
    Idle();
}

void Player::DrawLine(std::vector<engine::Vector3> newPath,
                      const std::vector<engine::Vector3>& pathline) {
    if (!config) {
        engine::Log::Error("Player '" + name() +
                           "' has no tuning record to take its walking speed from");
        return;
    }
    path = std::move(newPath);
    speed = config->speedplayer;
    line->SetEnabled(true);
    line->SetPositions(pathline);
    Trigger(AnimatorParamater::Move);
    walking_ = path.size() > 1;
    untilStep_ = kFirstStepSeconds;
    engine::Tween::Path(*transform(), path, speed, engine::PathType::CatmullRom,
                        engine::PathMode::Full3D, kPathResolution)
        .SetSpeedBased()
        .SetLookAt(kLookAhead)
        .OnComplete([self = engine::Handle<Player>(this)] {
            if (self) {
                self->Idle();
            }
        });
}

void Player::Update() {
    if (!walking_ || !footstepSound) {
        return;
    }
    untilStep_ -= engine::Time::deltaTime();
    if (untilStep_ <= 0.0f) {
        footstepSound->Play();
        untilStep_ += kStepSeconds;
    }
}

void Player::Attack() {
    walking_ = false;
    engine::Tween::Pause(*transform());
    Trigger(AnimatorParamater::Attack);
    StartRoutine(IdleAfterAttack());
}

void Player::Stop() {
    walking_ = false;
    engine::Tween::Kill(*transform());
    Trigger(AnimatorParamater::Idle);
}

void Player::Die(DieType dieType) {
    walking_ = false;
    collider->SetEnabled(false);
    Trigger(AnimatorParamater::Die);
    engine::Tween::Kill(*transform());
    TurnToFallClear(*transform(), kFallReach);
    Ef(dieType);
    onDie.Invoke(dieType);
}

void Player::Dance() {
    Trigger(AnimatorParamater::Dance);
}

void Player::Idle() {
    walking_ = false;
    line->SetEnabled(false);
    Trigger(AnimatorParamater::Idle);
}

void Player::Ef(DieType dieType) {
    switch (dieType) {
        case DieType::Laser:
            fxspark->Play();
            break;
        case DieType::None:
        case DieType::Bullet:
        case DieType::Thorns:
        case DieType::Saw:
            fxblood->Play();
            if (stain) {
                stain->SetActive(true);
            }
            break;
    }
}

void Player::Trigger(int id) {
    // The model can be missing when the level data lacks the one of this
    // kind; the character then acts without animation.
    if (animator) {
        animator->SetTrigger(id);
    }
}

engine::Routine Player::IdleAfterAttack() {
    co_await kAttackLength;
    Trigger(AnimatorParamater::Idle);
}

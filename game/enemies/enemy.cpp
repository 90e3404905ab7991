/*
 * Moves a guard between walking, shooting and dead by way of tweens, switched objects and the
 * `die` flag. Start puts it on its route and Move begins a pass; the end of each pass calls
 * OnPassComplete, which begins the next. Attack breaks that loop by killing the walk, then leaves
 * the shot to the CreateBullet coroutine and the hit to the bullet tween's callback. Waits and
 * callbacks run long after the call that began them, so they reach other objects through handles
 * and test those again before use.
 */
#include "game/enemies/enemy.h"

#include <algorithm>
#include <string>

#include "engine/platform/log.h"
#include "engine/render/trail_renderer.h"
#include "engine/routine/wait_for_seconds.h"
#include "engine/scene/component_registration.h"
#include "engine/tween/tween.h"
#include "game/common/animator_paramater.h"
#include "game/common/fall_clear.h"
#include "game/common/object_pool.h"
#include "game/common/scene_constants.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/player/player.h"

namespace {

// The code below uses the required fields without a null check, while each optional sound, effect
// or stain is tested first. A field moved from one group to the other needs its uses changed to
// match.
const auto kEnemyFields = [](auto& type) {
    type.Field("animator", &Enemy::animator)
        .Required()
        .Field("colldier", &Enemy::colldier)
        .Required()
        .Field("fieldofview", &Enemy::fieldofview)
        .Required()
        .Field("camtarget", &Enemy::camtarget)
        .Required()
        .Field("dopath", &Enemy::dopath)
        .Required()
        .Field("shotpoint", &Enemy::shotpoint)
        .Required()
        .Field("fxBlood", &Enemy::fxBlood)
        .Required()
        .Field("fxLaser", &Enemy::fxLaser)
        .Required()
        .Field("closepath", &Enemy::closepath, false)
        .Field("pathtype", &Enemy::pathtype, engine::PathType::Linear)
        .Field("speed", &Enemy::speed, 2.0f)
        .Field("alertSound", &Enemy::alertSound)
        .Field("shotSound", &Enemy::shotSound)
        .Field("hitSound", &Enemy::hitSound)
        .Field("fxShot", &Enemy::fxShot)
        .Field("stain", &Enemy::stain);
};

// The pause between the character freezing and the shot.
constexpr engine::WaitForSeconds kAim{1.0f};
constexpr float kBulletSpeed = 30.0f;
// Curve pieces per route segment, for an even pace along curved routes.
constexpr int kPathResolution = 10;
// How far ahead along the route the guard looks, as a share of its length.
constexpr float kLookAhead = 0.01f;
// How far behind it a guard's body reaches once it has toppled.
constexpr float kFallReach = 2.4f;

}  // namespace

void Enemy::Register() {
    engine::RegisterComponent<Enemy>("Enemy", kEnemyFields);
}

std::vector<engine::Vector3>& Enemy::path() {
    return dopath->waypoints;
}

void Enemy::Start() {
    std::vector<engine::Vector3>& route = path();
    if (route.empty()) {
        engine::Log::Error("Enemy '" + name() + "': its route has no waypoint to stand on");
        return;
    }
    // Closing repeats the first waypoint at the end, so A, B, C becomes A, B, C, A. A pass then
    // ends where the next one starts and the guard does not jump.
    if (closepath) {
        route.push_back(route.front());
    }
    transform()->SetPosition(route.front());
    Move();
}

void Enemy::Move() {
    const std::vector<engine::Vector3>& route = path();
    // A lone waypoint on an open route gives no segment to walk, so the guard stands there and the
    // move animation is not triggered.
    if (route.size() < 2) {
        return;
    }
    Trigger(AnimatorParamater::Move);
    engine::Tween::Path(*transform(), route, speed, pathtype, engine::PathMode::Full3D,
                        kPathResolution)
        .SetSpeedBased()
        .SetLookAt(kLookAhead)
        .OnComplete([self = engine::Handle<Enemy>(this)] {
            if (self) {
                self->OnPassComplete();
            }
        });
}

// On an open route the guard now stands on the last waypoint. Reversing A, B, C to C, B, A makes
// that point the first of the next pass, so it walks back the way it came.
void Enemy::OnPassComplete() {
    engine::Tween::Kill(*transform());
    if (!closepath) {
        std::vector<engine::Vector3>& route = path();
        std::reverse(route.begin(), route.end());
    }
    Move();
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(SceneConstants::Tags::Player)) {
        return;
    }
    Player* assassin = other.GetComponent<Player>();
    if (assassin == nullptr || assassin->PlayerType != ::PlayerType::Assassin) {
        return;
    }
    assassin->Attack();
    Die(DieType::None);
}

void Enemy::Attack(Player& target) {
    // Once the game is decided the characters dance; a guard that opened fire
    // now would shoot into the end screen's tableau.
    if (die || GameController::GameIsOver()) {
        return;
    }
    // With the body collider and the cone both off, neither can start another kill or attack while
    // the guard aims. Nothing in this class turns them on again or resumes the walk.
    colldier->SetEnabled(false);
    player = &target;
    engine::Tween::Kill(*transform());
    fieldofview->SetActive(false);
    camtarget->SetActive(true);
    transform()->LookAt(target.transform()->position());
    Trigger(AnimatorParamater::Attack);
    if (alertSound) {
        alertSound->Play();
    }
    StartRoutine(CreateBullet(player));
}

// The handle is taken by value so that it lives in the coroutine's frame and can be tested after
// the wait.
engine::Routine Enemy::CreateBullet(engine::Handle<Player> target) {
    target->Stop();
    co_await kAim;
    // A level rebuilt during the wait takes its characters with it; a game
    // won during the aim is not shot at.
    if (!target || GameController::GameIsOver()) {
        co_return;
    }
    GameManager* manager = GameManager::Instance();
    engine::Handle<ObjectPool> holder = manager != nullptr ? manager->pool : nullptr;
    if (!holder) {
        engine::Log::Error("Enemy '" + name() +
                           "': the game manager has no bullet pool to shoot from");
        co_return;
    }
    engine::SceneObject* bullet = holder->InstantiateBullet(shotpoint->position());
    if (bullet == nullptr) {
        co_return;
    }
    if (shotSound) {
        shotSound->Play();
    }
    if (fxShot) {
        fxShot->Play();
    }
    // A pooled bullet still holds the streak of its last flight.
    if (auto* streak = bullet->GetComponent<engine::TrailRenderer>()) {
        streak->Clear();
    }
    // The hit comes from the tween finishing, not from a collision: the end point is fixed at the
    // moment of firing. The callback captures copies instead of the guard, so it does not depend
    // on the guard still being there, and the bullet goes back to the pool even when the target is
    // gone or the game is over.
    engine::Tween::LocalMove(*bullet->transform(), target->Center()->position(), kBulletSpeed)
        .SetSpeedBased()
        .OnComplete(
            [target, holder, hit = hitSound, shot = engine::Handle<engine::SceneObject>(bullet)] {
                if (target && !GameController::GameIsOver()) {
                    if (hit) {
                        hit->Play();
                    }
                    target->Die(DieType::Bullet);
                }
                if (holder && shot) {
                    holder->DestroyBullet(shot.Get());
                }
            });
}

void Enemy::Die(DieType diefType) {
    if (die) {
        return;
    }
    die = true;
    Trigger(AnimatorParamater::Die);
    fieldofview->SetActive(false);
    Ef(diefType);
    // The walk tween also turns the guard, so it has to end before the body is turned to its
    // falling direction.
    engine::Tween::Kill(*transform());
    TurnToFallClear(*transform(), kFallReach);
}

// Bullet, Thorns and Saw are listed without an effect instead of falling under a default, so a
// compiler that checks switches can point out a newly added DieType.
void Enemy::Ef(DieType dieType) {
    switch (dieType) {
        case DieType::Laser:
            fxLaser->Play();
            break;
        case DieType::None:
            fxBlood->Play();
            if (stain) {
                stain->SetActive(true);
            }
            break;
        case DieType::Bullet:
        case DieType::Thorns:
        case DieType::Saw:
            break;
    }
}

void Enemy::Trigger(int id) {
    animator->SetTrigger(id);
}

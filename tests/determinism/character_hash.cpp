/*
 * Folds the state of the players and enemies found in the world into one 64-bit number. OfWorld
 * walks the players, then the enemies, opens each record with a letter and lets Body add what both
 * kinds share. The order of these calls is part of the result, so adding, removing or moving a
 * field means the stored hashes must be recorded again.
 */
#include "tests/determinism/character_hash.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"

namespace {

// FNV-1a, 64 bits: small, fixed and the same on every build.
class Fnv {
public:
    // The multiplication wraps modulo 2^64. Values are read as they lie in memory, so byte order
    // affects the hash.
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
        }
    }
    // Floats go in by their bits, so any change at all shows; -0 and 0 are
    // one value, as the game treats them.
    void Float(float value) {
        const std::uint32_t bits = value == 0.0f ? 0u : std::bit_cast<std::uint32_t>(value);
        Bytes(&bits, sizeof bits);
    }
    // Widening to 64 bits makes each flag, enum or size add eight bytes, whatever its own type.
    void Int(std::int64_t value) { Bytes(&value, sizeof value); }
    void Vector(const engine::Vector3& v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    void Rotation(const engine::Quaternion& q) {
        Float(q.x);
        Float(q.y);
        Float(q.z);
        Float(q.w);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

void Body(Fnv& hash, const engine::Component& component, const engine::Animator* animator) {
    const engine::Transform* transform = component.transform();
    hash.Vector(transform->position());
    hash.Rotation(transform->rotation());
    hash.Int(component.sceneObject()->activeInHierarchy() ? 1 : 0);
    // -1 stands for a missing animator.
    hash.Int(animator != nullptr ? static_cast<std::int64_t>(animator->state()) : -1);
}

}  // namespace

std::uint64_t CharacterHash::OfWorld() {
    Fnv hash;
    for (const Player* player : engine::Object::FindObjectsOfType<Player>()) {
        hash.Int('P');
        hash.Int(static_cast<std::int64_t>(player->PlayerType));
        Body(hash, *player, player->animator.Get());
        // The length goes in before the points, so it is fixed where the route ends and the next
        // record begins.
        hash.Int(static_cast<std::int64_t>(player->path.size()));
        for (const engine::Vector3& point : player->path) {
            hash.Vector(point);
        }
    }
    for (Enemy* enemy : engine::Object::FindObjectsOfType<Enemy>()) {
        hash.Int('G');
        Body(hash, *enemy, enemy->animator.Get());
        hash.Int(enemy->die ? 1 : 0);
    }
    return hash.value();
}

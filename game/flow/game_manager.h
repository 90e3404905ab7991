#pragma once

#include <vector>

#include "core/singleton/singleton.h"
#include "engine/scene/handle.h"
#include "game/common/config.h"
#include "game/common/object_pool.h"
#include "game/common/player_profile.h"

class Level;

// Holds the authored data of the game: the tuning record, the bullet holder,
// the level templates in play order and the player's progress, and picks the
// current level.
class GameManager : public Norvale::Core::Runtime::Singleton::Singleton<GameManager> {
public:
    static void Register();

    engine::Handle<Config> config;
    // Where guards take their bullets from; a scene without guards may leave
    // it out.
    engine::Handle<ObjectPool> pool;
    // Templates, never scene instances: the controller copies one per build.
    std::vector<engine::Handle<Level>> levels;
    ::PlayerProfile PlayerProfile;

    void Init() override {}

    // The template at PlayerProfile.Level, wrapping round the list so play
    // goes on from the first level after the last. Null, with an error, when
    // the scene lists no level or the entry at that index is empty.
    Level* GetLevel() const;
};

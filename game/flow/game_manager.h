#pragma once

#include <vector>

#include "core/events/multicast_delegate.h"
#include "core/singleton/singleton.h"
#include "engine/scene/handle.h"
#include "game/common/config.h"
#include "game/common/game_setting.h"
#include "game/common/game_settings.h"
#include "game/common/object_pool.h"
#include "game/common/player_profile.h"
#include "game/flow/profile_change.h"

class Level;

// Holds the authored data of the game: the tuning record, the bullet holder,
// the level templates in play order and the player's progress, and picks the
// current level. It tells whoever keeps the profile when it changes.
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
    // Raised after each change of PlayerProfile worth keeping: the program
    // that saves profiles listens (the controller raises Built and Won).
    Norvale::Core::Runtime::Events::MulticastDelegate<ProfileChange> onProfileChanged;

    void Init() override {}

    // The player's settings in the current world: whatever plays a sound or
    // vibrates asks here first. Both on when the scene has no GameManager.
    static GameSettings Settings();
    // Switches one setting and reports it.
    void ChangeSetting(GameSetting setting, bool on);
    // The number a player reads for the level at `index` (PlayerProfile's
    // count from 0, wrapping): its place in the list, counted from 1. 0 when
    // the list is empty.
    int LevelNumber(int index) const;

    // The template at PlayerProfile.Level, wrapping round the list so play
    // goes on from the first level after the last. Null, with an error, when
    // the scene lists no level or the entry at that index is empty.
    Level* GetLevel() const;

protected:
    void Start() override;

private:
    // The settings take effect: the world's sound is muted without Sound,
    // and nothing vibrates without Vibration.
    void ApplySettings() const;
};

/*
 * Turns the profile's level index into a template and puts the player's sound and vibration
 * settings into effect. LevelNumber does the wrapping for GetLevel and for the controller, so the
 * number shown and the level built agree. Settings are applied at Start and again by
 * ChangeSetting, which raises onProfileChanged last, when the new value already holds.
 */
#include "game/flow/game_manager.h"

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/world.h"
#include "game/common/haptics.h"
#include "game/flow/level.h"

namespace {

const auto kGameManagerFields = [](auto& type) {
    type.Field("config", &GameManager::config)
        .Required()
        .Field("pool", &GameManager::pool)
        .Field("levels", &GameManager::levels)
        .Field("PlayerProfile", &GameManager::PlayerProfile);
};

}  // namespace

void GameManager::Register() {
    engine::RegisterComponent<GameManager>("GameManager", kGameManagerFields);
}

GameSettings GameManager::Settings() {
    const GameManager* manager = Instance();
    return manager != nullptr ? manager->PlayerProfile.Settings : GameSettings();
}

void GameManager::ChangeSetting(GameSetting setting, bool on) {
    PlayerProfile.Settings.Set(setting, on);
    ApplySettings();
    onProfileChanged.Invoke(ProfileChange::Settings);
}

void GameManager::Start() {
    // The saved profile is in place before the first frame.
    ApplySettings();
}

void GameManager::ApplySettings() const {
    engine::World::Current().State<engine::AudioSystem>().SetMuted(!PlayerProfile.Settings.Sound);
    Haptics::SetEnabled(PlayerProfile.Settings.Vibration);
}

int GameManager::LevelNumber(int index) const {
    // With five levels, index 7 gives 3; index -1 leaves a remainder of -1, which adding the count
    // turns into 4, so the number is 5.
    const int count = static_cast<int>(levels.size());
    // A negative start index in the scene still lands on a template.
    return count == 0 ? 0 : ((index % count) + count) % count + 1;
}

Level* GameManager::GetLevel() const {
    if (levels.empty()) {
        engine::Log::Error("GameManager has no level templates to build");
        return nullptr;
    }
    // An empty list has returned above, so the number is at least 1 and the index is within the
    // list.
    const int index = LevelNumber(PlayerProfile.Level) - 1;
    Level* chosen = levels[static_cast<std::size_t>(index)].Get();
    if (chosen == nullptr) {
        engine::Log::Error("GameManager has no level template at index " + std::to_string(index) +
                           " of levels to build");
    }
    return chosen;
}

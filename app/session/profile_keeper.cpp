/*
 * Carries the profile between the store and the game manager: attaching loads it into the manager
 * and subscribes to its changes, and each change then goes through Save. `saved_` follows what was
 * last loaded or written, and `saving_` turns writing off for the rest of the keeper's life.
 */
#include "app/session/profile_keeper.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/log.h"
#include "game/common/profile_json.h"
#include "game/flow/game_manager.h"

void ProfileKeeper::Attach() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    saved_ = manager->PlayerProfile;
    // One byte more than allowed, so a text that is too big arrives longer than kMaxBytes instead
    // of looking like one that just fits.
    const ProfileStore::Loaded loaded = store_.Load(ProfileJson::kMaxBytes + 1);
    switch (loaded.state) {
        case ProfileStore::Loaded::State::Missing:
            break;
        case ProfileStore::Loaded::State::Unreadable:
            engine::Log::Warning(store_.name() + ": " + loaded.problem +
                                 ", starting from the first level without saving");
            saving_ = false;
            break;
        case ProfileStore::Loaded::State::Read: {
            std::string problem;
            if (const std::optional<PlayerProfile> profile =
                    ProfileJson::Read(loaded.text, problem)) {
                manager->PlayerProfile = *profile;
                saved_ = *profile;
                break;
            }
            engine::Log::Warning(store_.name() + ": " + problem +
                                 ", starting from the first level");
            std::string why;
            if (!store_.SetAside(why)) {
                engine::Log::Error(store_.name() + ": cannot set it aside (" + why +
                                   "), so nothing is saved this time");
                saving_ = false;
            }
            break;
        }
    }
    manager->onProfileChanged.Subscribe([this](ProfileChange change) { Save(change); });
}

void ProfileKeeper::Save(ProfileChange change) {
    const GameManager* manager = GameManager::Instance();
    if (!saving_ || manager == nullptr) {
        return;
    }
    // Comes before the test of `holding_`, so the win that ends the hold is itself saved.
    if (change == ProfileChange::Won) {
        holding_ = false;
    }
    PlayerProfile kept = manager->PlayerProfile;
    if (holding_) {
        if (change != ProfileChange::Settings) {
            return;
        }
        // With level 3 saved and level 7 on screen, a changed setting is written with level 3.
        const GameSettings settings = kept.Settings;
        kept = saved_;
        kept.Settings = settings;
    } else if (change == ProfileChange::Won) {
        // Changes only the copy: winning level 4 writes 5, and winning the last level writes
        // kMaxLevel again.
        kept.Level = std::min(kept.Level + 1, ProfileJson::kMaxLevel);
    }
    std::string problem;
    if (!store_.Save(ProfileJson::Write(kept), problem)) {
        if (!reportedSaveFailure_) {
            engine::Log::Error(store_.name() + ": cannot save the profile: " + problem);
            reportedSaveFailure_ = true;
        }
        return;
    }
    saved_ = kept;
}

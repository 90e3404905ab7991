/*
 * Describes the progress as a record and updates it through methods that only ever add: the
 * furthest level never falls and a won place is never removed.
 */
#include "game/common/player_profile.h"

#include <algorithm>

#include "engine/scene/record_registration.h"

void PlayerProfile::Register() {
    GameSettings::Register();
    engine::RegisterRecord<PlayerProfile>("PlayerProfile", [](auto& record) {
        record.Field("Level", &PlayerProfile::Level, 0)
            .Field("FurthestLevel", &PlayerProfile::FurthestLevel, 0)
            .Field("WonLevels", &PlayerProfile::WonLevels)
            .Field("Settings", &PlayerProfile::Settings);
    });
}

// With 7 stored, reaching 3 keeps 7 and reaching 9 stores 9.
void PlayerProfile::Reach(int level) {
    FurthestLevel = std::max(FurthestLevel, level);
}

// Winning a place again changes nothing; winning 2 after {1, 5} leaves {1, 2, 5}.
void PlayerProfile::MarkWon(int place) {
    if (!IsWon(place)) {
        WonLevels.push_back(place);
        std::sort(WonLevels.begin(), WonLevels.end());
    }
}

bool PlayerProfile::IsWon(int place) const {
    // A scene may list its start values in any order.
    return std::find(WonLevels.begin(), WonLevels.end(), place) != WonLevels.end();
}

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/data/asset_source.h"

namespace engine::test {

// The project's assets/ folder.
std::filesystem::path ProjectAssets();
// The clips under assets/sounds/ as asset paths ("sounds/shot"), sorted.
std::vector<std::string> ShippedSounds();
// Loads the sound file into the current world and returns its clip, or
// nullptr when it does not load (the loader has logged why).
const AudioClip* LoadClip(const AssetSource& assets, const std::string& sound);

}  // namespace engine::test

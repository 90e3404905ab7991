#pragma once

#include <filesystem>
#include <optional>

// Where the desktop game keeps the player's profile unless told otherwise:
// profile.json in a folder named after the game in the user's data folder,
// $XDG_DATA_HOME, else ~/.local/share.
class ProfileLocation {
public:
    // Nullopt when the environment names no data folder and no home.
    static std::optional<std::filesystem::path> Default();
};

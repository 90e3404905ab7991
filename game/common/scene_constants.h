/*
 * Holds compile-time names for the strings and numbers that scene files and game code must agree
 * on. Tags and axes are string views over literals, so using one copies no text; layers come as a
 * number and as a single-bit mask built from it. A tag constant reaches the engine's table only
 * through RegisterTags.
 */
#pragma once

#include <string_view>

// The project's tags, layers and input axes, kept in one place so code names
// them instead of writing literals. Game code compares the tags "Player" and
// "Enemy" and casts rays against GroundMask and PlayerMask.
class SceneConstants {
public:
    // Adds the game's tags to the engine's tag table, so scene files may use
    // them and no other.
    static void RegisterTags();

    // The string, not the identifier, is what the tag table receives, so it must equal the scene
    // files' spelling letter for letter. A new tag also has to go into the list in RegisterTags.
    struct Tags {
        static constexpr std::string_view Untagged = "Untagged";
        static constexpr std::string_view Respawn = "Respawn";
        static constexpr std::string_view Finish = "Finish";
        static constexpr std::string_view EditorOnly = "EditorOnly";
        static constexpr std::string_view MainCamera = "MainCamera";
        static constexpr std::string_view Player = "Player";
        static constexpr std::string_view GameController = "GameController";
        static constexpr std::string_view Metaball_liquid = "Metaball_liquid";
        static constexpr std::string_view WaterUnit = "WaterUnit";
        static constexpr std::string_view LaserTrigger = "LaserTrigger";
        static constexpr std::string_view Trap = "Trap";
        static constexpr std::string_view Enemy = "Enemy";
        static constexpr std::string_view ThornTrigger = "ThornTrigger";
        static constexpr std::string_view DoorSafe = "DoorSafe";
        static constexpr std::string_view Trigger = "Trigger";
    };

    // Each number is a bit position for the masks below, so it has to stay under 32, the width of
    // int, and two layers given the same number would share a mask. Numbers 3, 6 and 7 have no
    // name here.
    struct Layers {
        static constexpr int Default = 0;
        static constexpr int TransparentFX = 1;
        static constexpr int Ignore_Raycast = 2;
        static constexpr int Water = 4;
        static constexpr int UI = 5;
        static constexpr int Background = 8;
        static constexpr int Particle = 9;
        static constexpr int Ground = 10;
        static constexpr int Player = 11;
        static constexpr int Enemy = 12;
        static constexpr int Trigger = 13;
        static constexpr int Wall = 14;

        // Ray queries take masks, not layer numbers. GroundMask is 1 << 10 = 1024 and PlayerMask
        // is 1 << 11 = 2048, so both together are 3072. Passing Ground itself, 10, would select
        // bits 1 and 3, which are other layers.
        static constexpr int DefaultMask = 1 << Default;
        static constexpr int TransparentFXMask = 1 << TransparentFX;
        static constexpr int Ignore_RaycastMask = 1 << Ignore_Raycast;
        static constexpr int WaterMask = 1 << Water;
        static constexpr int UIMask = 1 << UI;
        static constexpr int BackgroundMask = 1 << Background;
        static constexpr int ParticleMask = 1 << Particle;
        static constexpr int GroundMask = 1 << Ground;
        static constexpr int PlayerMask = 1 << Player;
        static constexpr int EnemyMask = 1 << Enemy;
        static constexpr int TriggerMask = 1 << Trigger;
        static constexpr int WallMask = 1 << Wall;
    };

    struct SortingLayers {
        static constexpr int Default = 0;
    };

    // The project has no scenes to load by name: the game is one scene.
    struct Scenes {};

    // The identifier is the axis string with its spaces turned into underscores: Mouse_X holds
    // "Mouse X".
    struct Axes {
        static constexpr std::string_view Horizontal = "Horizontal";
        static constexpr std::string_view Vertical = "Vertical";
        static constexpr std::string_view Fire1 = "Fire1";
        static constexpr std::string_view Fire2 = "Fire2";
        static constexpr std::string_view Fire3 = "Fire3";
        static constexpr std::string_view Jump = "Jump";
        static constexpr std::string_view Mouse_X = "Mouse X";
        static constexpr std::string_view Mouse_Y = "Mouse Y";
        static constexpr std::string_view Mouse_ScrollWheel = "Mouse ScrollWheel";
        static constexpr std::string_view Submit = "Submit";
        static constexpr std::string_view Cancel = "Cancel";
        static constexpr std::string_view Enable_Debug_Button_1 = "Enable Debug Button 1";
        static constexpr std::string_view Enable_Debug_Button_2 = "Enable Debug Button 2";
        static constexpr std::string_view Debug_Reset = "Debug Reset";
        static constexpr std::string_view Debug_Next = "Debug Next";
        static constexpr std::string_view Debug_Previous = "Debug Previous";
        static constexpr std::string_view Debug_Validate = "Debug Validate";
        static constexpr std::string_view Debug_Persistent = "Debug Persistent";
        static constexpr std::string_view Debug_Multiplier = "Debug Multiplier";
        static constexpr std::string_view Debug_Horizontal = "Debug Horizontal";
        static constexpr std::string_view Debug_Vertical = "Debug Vertical";
    };
};

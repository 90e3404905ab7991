#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/input_script.h"
#include "app/session/profile_keeper.h"
#include "app/session/profile_store.h"
#include "app/session/replay_outcome.h"
#include "engine/data/asset_source.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/loaded_scene.h"
#include "engine/data/prepared_scene.h"
#include "engine/platform/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

// One game as every program plays it: the scene's types registered, a world
// with the standard systems, the scene file loaded from its assets folder,
// play begun at a chosen level, an input script fed frame by frame and the
// outcome the game controller reports. Restart() begins the same game again
// in a fresh world.
//
// Everything of the run lives in the session's world, so sessions on
// different threads play side by side; a session is used on one thread at a
// time, and its world is current on that thread while it steps.
class GameSession {
public:
    struct Options {
        // A scene file, found with its prefabs under the nearest enclosing
        // folder called "assets" (see ScenePath); with `assets`, a path under
        // those ("scenes/game.json").
        std::string scene;
        // The seed of the world's shared random generator.
        std::uint32_t seed = 0;
        // Assets of the caller's (generated ones, for a tool or a test),
        // which must outlive the session; null for those on disk.
        const engine::AssetSource* assets = nullptr;
        // Where the player's profile is kept between runs, which must
        // outlive the session; null plays from the scene's start values and
        // keeps nothing, as replays and tests do.
        ProfileStore* profile = nullptr;
        // The scene already read (PrepareScene), built at every load in
        // place of reading its files again; null reads them.
        std::shared_ptr<const engine::PreparedScene> prepared = nullptr;
        // Headless plays the same game without gathering anything to draw.
        engine::RenderSystem::Output output = engine::RenderSystem::Output::Drawn;
    };

    // Ten seconds at the fixed step after a script's last event, long enough
    // for a final walk to reach whatever ends the game.
    static constexpr int kFramesAfterLastEvent = 600;

    // Registers every scene type, once per process, whichever thread asks
    // first; every session does it before it loads.
    static void RegisterTypes();
    // The frames to play `script` for when none are asked for.
    static int DefaultFrames(const InputScript& script);
    // A log line as the programs print it, "[frame 12] info: message", with
    // the frame of the calling thread's current world (0 with none).
    static std::string LogLine(engine::LogLevel level, std::string_view message);

    // Makes the session's world, current on the calling thread, with nothing
    // in it yet: a program may set up what the scene reads as it loads (the
    // screen's size) before Load.
    explicit GameSession(Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The scene file read and checked, for sessions that play it again and
    // again (Options::prepared); null when it cannot be read, with its one
    // error line in the log.
    std::shared_ptr<const engine::PreparedScene> PrepareScene() const;
    // Loads the scene into the world, after making a fresh world when the
    // scene was loaded into this one before, and puts the saved profile in
    // place of the scene's start values. False when the scene cannot be
    // loaded: its one error line is in the log, and the world stays empty.
    bool Load();
    // Makes play begin at `level`, counted from 1 as a player counts levels,
    // by setting the scene's level index before the first build. False, with
    // `problem` saying why ("the scene has levels 1 to 12"), when the scene
    // has no such level; each program names where the number came from.
    // The saved progress stays as it was unless the player wins a level.
    bool ChooseLevel(int level, std::string& problem);
    // Loads again and chooses the level chosen last: the same game from its
    // start, in a fresh world.
    bool Restart();

    // One frame: the events `script` has for it, then the step.
    void Step(const InputScript& script);
    // Steps until the game ends or `frames` frames have run, feeding each
    // frame's events of `script` just before it. `afterFrame`, when given, is
    // called once each frame has been stepped, so a watcher can read the
    // game's state frame by frame.
    const ReplayOutcome& Play(const InputScript& script, int frames,
                              const std::function<void()>& afterFrame = {});
    // How the game ended: the first end the controller reported and its
    // frame, or none yet.
    const ReplayOutcome& outcome() const { return outcome_; }

    enum class Reload { Unchanged, Reloaded, Failed };
    // Builds anew, as the world's template of its file, each level file of
    // the scene's list that changed on disk since it was last built; when one
    // of them is the level in play, the level is rebuilt at once. With
    // `force`, the file of the level in play is built anew whether it changed
    // or not. Failed, with `problem` holding the file's one load error line,
    // when a changed file cannot be loaded: its old template, and the level
    // in play, stay as they were, until the file changes again.
    Reload ReloadChangedLevels(bool force, std::string& problem);

    engine::World& world() { return *world_; }
    // How the scene file is named in messages ("assets/scenes/game.json").
    std::string sceneDisplayPath() const;
    // Scene objects the last load made, 0 before one succeeded.
    std::size_t loadedObjectCount() const { return loaded_ ? loaded_->objects.size() : 0; }

private:
    void MakeWorld();
    // False, with the reason logged, for a scene path on disk that cannot be
    // a scene file.
    bool SceneFileUsable() const;
    void WatchOutcome();
    void RecordLevelFiles();
    bool ReloadLevel(const std::string& file, std::string& problem);

    Options options_;
    // The scene file under the assets.
    std::string file_;
    std::unique_ptr<engine::DirectoryAssetSource> assetsOnDisk_;
    const engine::AssetSource* assets_ = nullptr;
    std::optional<ProfileKeeper> keeper_;
    // 0 keeps the scene's own.
    int level_ = 0;
    std::unique_ptr<engine::World> world_;
    // Whether a load went into world_ already.
    bool used_ = false;
    std::optional<engine::LoadedScene> loaded_;
    ReplayOutcome outcome_;
    // A level file of the scene's list: its time on disk when it was last
    // built, and the places in the list that hold its template.
    struct LevelFile {
        std::filesystem::file_time_type builtAt;
        std::vector<std::size_t> entries;
    };
    std::map<std::string, LevelFile> levelFiles_;
};

/*
 * Runs one game from scene file to outcome. The constructor settles where assets come from and
 * makes an empty world; Load fills it, subscribes to the controller's end event and notes which
 * files the levels came from; ChooseLevel may then set the start, and Step or Play advances
 * frames. The engine and game singletons are reached through the current world, so methods that
 * use them make this session's world current first. A second Load, and so Restart, discards the
 * world and everything recorded about it.
 */
#include "app/session/game_session.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "app/session/scene_path.h"
#include "app/session/scene_types.h"
#include "app/session/script_player.h"
#include "engine/data/scene_file_error.h"
#include "engine/data/scene_loader.h"
#include "engine/platform/random_generator.h"
#include "engine/scene/handle.h"
#include "engine/systems/standard_systems.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"

namespace {

// When the asset `file` last changed on disk; nullopt for assets kept
// elsewhere.
std::optional<std::filesystem::file_time_type> ModifiedAt(const engine::AssetSource& assets,
                                                          const std::string& file) {
    const std::optional<std::string> onDisk = assets.FileOnDisk(file);
    if (!onDisk) {
        return std::nullopt;
    }
    std::error_code error;
    // The error_code form keeps a file that vanishes after the lookup from throwing; it then
    // counts as having no time.
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(*onDisk, error);
    if (error) {
        return std::nullopt;
    }
    return time;
}

}  // namespace

void GameSession::RegisterTypes() {
    static std::once_flag registered;
    std::call_once(registered, RegisterSceneTypes);
}

int GameSession::DefaultFrames(const InputScript& script) {
    // A script whose last event is at frame 120 gets 720 frames.
    return script.lastFrame() + kFramesAfterLastEvent;
}

std::string GameSession::LogLine(engine::LogLevel level, std::string_view message) {
    const engine::World* world = engine::World::TryCurrent();
    char prefix[48];
    // Even the longest int, 11 characters with its sign, makes a prefix of 20, so the buffer
    // cannot cut it short.
    std::snprintf(prefix, sizeof prefix, "[frame %d] ", world != nullptr ? world->frameCount() : 0);
    return prefix + std::string(engine::ToString(level)) + ": " + std::string(message);
}

GameSession::GameSession(Options options) : options_(std::move(options)) {
    if (options_.assets != nullptr) {
        file_ = options_.scene;
        assets_ = options_.assets;
    } else {
        // "assets/scenes/game.json" gives the root "assets" and the file "scenes/game.json"; a
        // caller's own assets take the scene path as it stands.
        const ScenePath path = ScenePath::Of(options_.scene);
        file_ = path.file;
        assetsOnDisk_ = std::make_unique<engine::DirectoryAssetSource>(path.assetsRoot);
        assets_ = assetsOnDisk_.get();
    }
    if (options_.profile != nullptr) {
        keeper_.emplace(*options_.profile);
    }
    RegisterTypes();
    MakeWorld();
}

GameSession::~GameSession() {
    // The scene's handles go before the world that holds their objects.
    loaded_.reset();
    world_.reset();
}

std::string GameSession::sceneDisplayPath() const {
    return assets_->DisplayPath(file_);
}

// Resets what belongs to one world: the loaded handles, the outcome and the level list's file
// records, whose indices mean nothing in another world. The chosen level and the profile keeper
// stay, which is what lets Restart play the same game again.
void GameSession::MakeWorld() {
    // The old world goes first, so the new one is current once made.
    loaded_.reset();
    world_.reset();
    outcome_ = {};
    levelFiles_.clear();
    world_ = std::make_unique<engine::World>();
    engine::InstallStandardSystems(*world_, options_.output);
    // Seeded anew for each world, so a restarted game draws the same random numbers from its
    // start.
    engine::Random::InitState(options_.seed);
    used_ = false;
}

bool GameSession::SceneFileUsable() const {
    if (assetsOnDisk_ != nullptr) {
        // The path is checked as the caller gave it, not as the part under the assets folder.
        if (const std::string unusable = ScenePath::Problem(options_.scene); !unusable.empty()) {
            engine::Log::Error(unusable);
            return false;
        }
    }
    return true;
}

std::shared_ptr<const engine::PreparedScene> GameSession::PrepareScene() const {
    if (!SceneFileUsable()) {
        return nullptr;
    }
    engine::SceneFileError error;
    return engine::SceneLoader(*assets_).Prepare(file_, error);
}

bool GameSession::Load() {
    // The first load uses the constructor's world, so anything set up in it beforehand is still
    // there. The mark is set before loading, so a failed load also leads to a fresh world next
    // time.
    if (used_) {
        MakeWorld();
    }
    used_ = true;
    world_->MakeCurrent();
    if (options_.prepared != nullptr) {
        loaded_ = engine::SceneLoader::Build(*options_.prepared);
    } else if (SceneFileUsable()) {
        loaded_ = engine::SceneLoader(*assets_).Load(file_);
    }
    if (!loaded_) {
        return false;
    }
    WatchOutcome();
    RecordLevelFiles();
    if (keeper_) {
        keeper_->Attach();
    }
    return true;
}

// Must follow Load, which creates the manager and puts the saved profile in place; a later Load
// would replace the index set here.
bool GameSession::ChooseLevel(int level, std::string& problem) {
    world_->MakeCurrent();
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        problem = "the scene has no GameManager";
        return false;
    }
    const int count = static_cast<int>(manager->levels.size());
    // With 12 levels, 1 to 12 pass and become indices 0 to 11; an empty list refuses every number.
    if (level < 1 || level > count) {
        problem = "the scene has levels 1 to " + std::to_string(count);
        return false;
    }
    manager->PlayerProfile.Level = level - 1;
    // Remembered only once accepted, so a refused number leaves Restart with the earlier choice.
    level_ = level;
    if (keeper_) {
        keeper_->HoldUntilWon();
    }
    return true;
}

bool GameSession::Restart() {
    if (!Load()) {
        return false;
    }
    std::string problem;
    // 0 means no level was chosen, and the loaded one stands. The scene may have been read anew,
    // so a level accepted before can be refused now.
    return level_ == 0 || ChooseLevel(level_, problem);
}

void GameSession::WatchOutcome() {
    GameController* controller = GameController::Instance();
    // Without a controller no end is ever recorded, and Play runs all its frames.
    if (controller == nullptr) {
        return;
    }
    // The controller goes with the world, and the subscription with it.
    controller->onEndGame.Subscribe([this](bool iswin) {
        // A late second end (a bullet after a trap) changes nothing: the
        // game was decided by the first.
        if (outcome_.result == ReplayOutcome::Result::None) {
            outcome_ = {iswin ? ReplayOutcome::Result::Won : ReplayOutcome::Result::Lost,
                        world_->frameCount()};
        }
    });
}

void GameSession::Step(const InputScript& script) {
    world_->MakeCurrent();
    // The count is of frames already stepped, so a new world at 0 is fed the events of frame 1
    // just before that frame runs.
    ScriptPlayer(script).Feed(world_->frameCount() + 1);
    world_->Step();
}

const ReplayOutcome& GameSession::Play(const InputScript& script, int frames,
                                       const std::function<void()>& afterFrame) {
    // `frames` counts further steps, not a frame number: 600 asked for at frame 100 runs to 700 at
    // most. The end is noticed after the step that brought it, so `afterFrame` still sees that
    // last frame, and a game already over is not stepped at all.
    for (int i = 0; i < frames && outcome_.result == ReplayOutcome::Result::None; ++i) {
        Step(script);
        if (afterFrame) {
            afterFrame();
        }
    }
    return outcome_;
}

void GameSession::RecordLevelFiles() {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < manager->levels.size(); ++i) {
        const engine::Handle<Level>& level = manager->levels[i];
        const std::string file =
            level ? engine::SceneLoader::TemplateFile(*level->sceneObject()) : std::string();
        const std::optional<std::filesystem::file_time_type> time =
            file.empty() ? std::nullopt : ModifiedAt(*assets_, file);
        // Levels without a file on disk are left out, so reloading passes over them even when
        // forced. A file used twice gets one record: the list a, b, a gives a the places 0 and 2.
        if (time) {
            LevelFile& entry = levelFiles_[file];
            entry.builtAt = *time;
            entry.entries.push_back(i);
        }
    }
}

GameSession::Reload GameSession::ReloadChangedLevels(bool force, std::string& problem) {
    world_->MakeCurrent();
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return Reload::Unchanged;
    }
    const Level* playing = manager->GetLevel();
    std::vector<std::string> changed;
    // Files are gathered before any is rebuilt, so each is compared with the list as it stood. A
    // file that cannot be timed does not count as changed.
    for (const auto& [file, entry] : levelFiles_) {
        const std::optional<std::filesystem::file_time_type> time = ModifiedAt(*assets_, file);
        const bool inPlay =
            std::any_of(entry.entries.begin(), entry.entries.end(),
                        [&](std::size_t i) { return manager->levels[i] == playing; });
        // Any different time counts, also an older one, as when a former copy is put back.
        if ((time && *time != entry.builtAt) || (force && inPlay)) {
            changed.push_back(file);
        }
    }
    for (const std::string& file : changed) {
        // Stops at the first failure. Levels rebuilt before it stay rebuilt, and files after it
        // keep their old times, so the next call still finds them changed.
        if (!ReloadLevel(file, problem)) {
            return Reload::Failed;
        }
    }
    return changed.empty() ? Reload::Unchanged : Reload::Reloaded;
}

bool GameSession::ReloadLevel(const std::string& file, std::string& problem) {
    LevelFile& entry = levelFiles_.at(file);
    // Tried once per change: a broken edit is not loaded again until the
    // file changes once more.
    if (const std::optional<std::filesystem::file_time_type> time = ModifiedAt(*assets_, file)) {
        // Taken before the file is read, so an edit saved during the load shows as a new change
        // next time.
        entry.builtAt = *time;
    }
    engine::SceneFileError error;
    engine::SceneObject* fresh = engine::SceneLoader(*assets_).LoadTemplate(file, error);
    if (fresh == nullptr) {
        problem = error.Text();
        return false;
    }
    Level* rebuilt = fresh->GetComponent<Level>();
    if (rebuilt == nullptr) {
        problem = assets_->DisplayPath(file) + ": expected a Level on its first object";
        engine::Log::Error(problem);
        return false;
    }
    GameManager* manager = GameManager::Instance();
    // Read before the loop puts the new template into the list, as the comparison needs the old
    // one.
    const Level* playing = manager->GetLevel();
    bool inPlay = false;
    // The old template stays with the world, as templates do, unused: the
    // level in play is a copy of it.
    for (const std::size_t i : entry.entries) {
        engine::Handle<Level>& level = manager->levels[i];
        // Compared before the place is overwritten, or the level in play would no longer be
        // recognised.
        inPlay = inPlay || level == playing;
        level = rebuilt;
    }
    GameController* controller = GameController::Instance();
    if (inPlay && controller != nullptr) {
        // Comes after every place holds the new template, so the level is built again from that
        // one.
        controller->Retry();
    }
    return true;
}

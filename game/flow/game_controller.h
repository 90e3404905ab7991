#pragma once

#include "core/events/multicast_delegate.h"
#include "core/singleton/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/scene/handle.h"

class Config;
class DrawLine;
class GameManager;
class Level;
class UIMainManager;

// Runs the flow of play: builds the chosen level, arms path drawing when the
// player taps to play, ends a game on a win or a loss, and rebuilds the level
// for retry, next, previous and the level select. The pieces below it report
// to it: it listens to the screens' buttons from its first frame, and to
// every character of a level it builds, handing each the tuning record on
// the way. It notes in the profile each level built and won, and the game
// manager reports both to whoever keeps the profile.
class GameController : public Norvale::Core::Runtime::Singleton::Singleton<GameController> {
public:
    static void Register();

    // The scene's path drawing: while it is off no route can be drawn.
    engine::Handle<DrawLine> drawLine;
    // The level instance in the scene, empty until the first build.
    engine::Handle<Level> level;
    // Raised once per level, by the EndGame that decides it, with its
    // outcome (true for a win), before the end routine starts: how a host
    // such as the replaying runner learns that a game ended.
    Norvale::Core::Runtime::Events::MulticastDelegate<bool> onEndGame;
    // Heard the moment a game is decided; each optional.
    engine::Handle<engine::AudioSource> winSound;
    engine::Handle<engine::AudioSource> loseSound;

    void Init() override {}

    void TapToPlay();
    void Next();
    // Never lowers the level index below 0.
    void Previous();
    void Retry();
    // Builds the level at `place` of the list (counted from 0), as a tap on
    // the level select asks.
    void PlayLevel(int place);
    // The first call of a level decides its outcome; later calls do nothing
    // until the next build, so the runner, the end screen and the page all
    // tell the same story.
    void EndGame(bool iswin);
    // Whether the level on screen has been decided. Guards, traps and bullets
    // ask before they act, so nothing dies after the game has ended.
    bool isGameOver() const { return gameOver_; }
    // The same question of the scene's controller, false when there is none
    // (a fixture with hazards alone).
    static bool GameIsOver();
    // The number of the level on screen as a player counts it (1 for the
    // first of the list), 0 before the first build.
    int levelNumber() const { return levelNumber_; }

    // Replaces the level with a fresh copy of the current template, 0.1 s
    // after the old one goes, and brings back the home screen.
    engine::Routine CreateLevel();
    // Every character dances; 3 s later the end screen shows the outcome.
    engine::Routine IEndGame(bool iswin);

protected:
    void Start() override;

private:
    // The managers, or null with one error the first time one is missing;
    // whatever needed it then does nothing.
    GameManager* Manager();
    UIMainManager* Screens();
    void ListenToScreens();
    // A level set in the scene file that holds the controller would take the
    // controller with it when replaced: it is let go of, with an error.
    void LetGoOfLevelHoldingItself();
    void ConnectCharacters(Level& built, Config* config);

    bool reportedNoManager_ = false;
    bool reportedNoScreens_ = false;
    bool gameOver_ = false;
    int levelNumber_ = 0;
    // The end routine waiting to show its panel; a rebuild stops it, so a
    // stale panel never lands on a fresh level.
    engine::RoutineRef ending_;
};

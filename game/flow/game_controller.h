#pragma once

#include "core/process/multicast_delegate.h"
#include "core/singleton/singleton.h"
#include "engine/routine/routine.h"
#include "engine/scene/handle.h"

class Config;
class DrawLine;
class GameManager;
class Level;
class UIMainManager;

// Runs the flow of play: builds the chosen level, arms path drawing when the
// player taps to play, ends a game on a win or a loss, and rebuilds the level
// for retry, next and previous. The pieces below it report to it: it listens
// to the screens' buttons from its first frame, and to every character of a
// level it builds, handing each the tuning record on the way.
class GameController : public Norvale::Core::Runtime::Singleton::Singleton<GameController> {
public:
    static void Register();

    // The scene's path drawing: while it is off no route can be drawn.
    engine::Handle<DrawLine> drawLine;
    // The level instance in the scene, empty until the first build.
    engine::Handle<Level> level;
    // Told of every game that ends, with whether it was won, as it ends
    // (before the end screen's delay): for whatever watches play from
    // outside the game, such as the web page's status.
    Norvale::Core::Runtime::Process::MulticastDelegate<bool> onEndGame;

    void Init() override {}

    void TapToPlay();
    void Next();
    // Never lowers the level index below 0.
    void Previous();
    void Retry();
    void EndGame(bool iswin);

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
    void ConnectCharacters(Level& built, Config* config);

    bool reportedNoManager_ = false;
    bool reportedNoScreens_ = false;
};

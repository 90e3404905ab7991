/*
 * Works out one word for the game's state after each step and writes it, with frame numbers, the
 * end panel and the characters, onto the page's status element. Update first makes sure the
 * end-of-game report is subscribed to, then weighs the stored outcome against the visible screens
 * and the drawing component. The controller's callback only stores the outcome, so a game's end
 * reaches the page on the next Update.
 */
#include "app/web/page_status.h"

#include <emscripten/emscripten.h>

#include <cstdio>

#include "engine/scene/handle.h"
#include "game/flow/end_canvas.h"
#include "game/flow/game_controller.h"
#include "game/flow/home_canvas.h"
#include "game/flow/level.h"
#include "game/flow/ui_main_manager.h"
#include "game/player/draw_line.h"
#include "game/player/player.h"

namespace {

EM_JS(void, WriteStatus,
      (const char* state, int frame, int now, const char* panel, const char* characters), {
          const element = document.getElementById("status");
          if (!element) {
              // A page without the element is left alone, so the game runs there just the same.
              return;
          }
          const text = UTF8ToString(state);
          element.dataset.state = text;
          element.dataset.frame = String(frame);
          element.dataset.now = String(now);
          element.dataset.panel = UTF8ToString(panel);
          element.dataset.characters = UTF8ToString(characters);
      });

constexpr int kWon = 1;
constexpr int kLost = 2;

}  // namespace

void PageStatus::Listen() {
    GameController* controller = GameController::Instance();
    // Update retries this on each call until a controller exists; the flag then keeps the handler
    // from being subscribed twice. The handler captures this, so the object must stay in place
    // while the event can fire.
    if (controller == nullptr || listening_) {
        return;
    }
    listening_ = true;
    controller->onEndGame.Subscribe([this](bool iswin) { outcome_ = iswin ? kWon : kLost; });
}

void PageStatus::Update(int frame) {
    Listen();
    const GameController* controller = GameController::Instance();
    const UIMainManager* screens = UIMainManager::Instance();
    const bool home = screens != nullptr && screens->HomeCanvas && screens->HomeCanvas->IsVisible();
    const bool drawing =
        controller != nullptr && controller->drawLine && controller->drawLine->enabled();
    std::string state = state_;
    // The outcome is dropped only once it has been published. If a win arrives while home is
    // visible and the state is "playing", this update writes "won" and the next one "home".
    if (outcome_ != 0 && (state_ == "won" || state_ == "lost") && home) {
        outcome_ = 0;
    }
    // An outcome outranks home, and home outranks drawing. When none applies the previous state
    // stays, which is how "loading" lasts until a screen shows.
    if (outcome_ != 0) {
        state = outcome_ == kWon ? "won" : "lost";
    } else if (home) {
        state = "home";
    } else if (drawing) {
        state = "playing";
    }
    // The start frame moves only on a change: "playing" from frame 40 still reports 40 at frame
    // 90.
    if (state != state_) {
        state_ = state;
        since_ = frame;
    }
    WriteStatus(state_.c_str(), since_, frame, Panel(), Characters().c_str());
}

const char* PageStatus::Panel() {
    const UIMainManager* screens = UIMainManager::Instance();
    if (screens == nullptr || !screens->EndCanvas || !screens->EndCanvas->IsVisible()) {
        return "";
    }
    const EndCanvas& end = *screens->EndCanvas;
    if (end.win && end.win->activeInHierarchy()) {
        return "win";
    }
    return end.fail && end.fail->activeInHierarchy() ? "fail" : "";
}

std::string PageStatus::Characters() const {
    const GameController* controller = GameController::Instance();
    if (controller == nullptr || !controller->level) {
        return "[]";
    }
    std::string list = "[";
    for (const Player* player : controller->level->GetComponentsInChildren<Player>(true)) {
        const engine::Vector3 at = player->transform()->position();
        char entry[96];
        // A list longer than its opening bracket already holds an entry and needs a comma. A
        // player at x 1.5, z -2 with three points gives {"x":1.500,"z":-2.000,"route":3}.
        std::snprintf(entry, sizeof entry, "%s{\"x\":%.3f,\"z\":%.3f,\"route\":%zu}",
                      list.size() > 1 ? "," : "", at.x, at.z, player->path.size());
        list += entry;
    }
    return list + "]";
}

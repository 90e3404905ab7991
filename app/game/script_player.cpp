/*
 * Plays an input script's events at their frames: Feed sends the pointer events to the engine's
 * input, and Capture writes the screenshots from the renderer once the frame is drawn.
 */
#include "app/game/script_player.h"

#include <algorithm>

#include "app/game/screenshot_file.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

using Kind = InputScript::Event::Kind;

void ScriptPlayer::Feed(int frame) const {
    for (const InputScript::Event& event : EventsOf(frame)) {
        switch (event.kind) {
            case Kind::Down:
                engine::Input::Feed(engine::PointerEvent::Down(event.position));
                break;
            case Kind::Move:
                engine::Input::Feed(engine::PointerEvent::Move(event.position));
                break;
            case Kind::Up:
                engine::Input::Feed(engine::PointerEvent::Up(event.position));
                break;
            // Nothing is drawn yet at this point; Capture handles these.
            case Kind::Screenshot:
                break;
        }
    }
}

bool ScriptPlayer::Capture(int frame, engine::Renderer& renderer) const {
    bool written = true;
    for (const InputScript::Event& event : EventsOf(frame)) {
        if (event.kind != Kind::Screenshot) {
            continue;
        }
        if (!ScreenshotFile::Write(renderer, event.file)) {
            // Goes on after a failure, so the frame's other screenshots are still tried.
            written = false;
        }
    }
    return written;
}

// With events at frames 3, 5, 5 and 9, frame 5 gives the middle two and frame 4 an empty span.
std::span<const InputScript::Event> ScriptPlayer::EventsOf(int frame) const {
    // A script's frames never go back, so its events are sorted by frame.
    return std::ranges::equal_range(script_.events(), frame, {}, &InputScript::Event::frame);
}

#include "app/session/script_player.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/session/screenshot_file.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/math/vector3.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"

using Kind = InputScript::Event::Kind;

namespace {

// Where the pointer goes on the screen; nullopt for a floor event without a
// main camera to see the floor through.
std::optional<engine::Vector2> ScreenPosition(const InputScript::Event& event) {
    if (!event.onFloor) {
        return event.position;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Warning("Input script: frame " + std::to_string(event.frame) +
                             " aims at the floor, but the scene has no main camera");
        return std::nullopt;
    }
    const engine::Vector3 floor(event.position.x, 0.0f, event.position.y);
    return static_cast<engine::Vector2>(camera->WorldToScreenPoint(floor));
}

}  // namespace

void ScriptPlayer::Feed(int frame) const {
    for (const InputScript::Event& event : EventsOf(frame)) {
        if (event.kind == Kind::Screenshot) {
            continue;
        }
        const std::optional<engine::Vector2> position = ScreenPosition(event);
        if (!position) {
            continue;
        }
        switch (event.kind) {
            case Kind::Down:
                engine::Input::Feed(engine::PointerEvent::Down(*position));
                break;
            case Kind::Move:
                engine::Input::Feed(engine::PointerEvent::Move(*position));
                break;
            case Kind::Up:
                engine::Input::Feed(engine::PointerEvent::Up(*position));
                break;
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
            written = false;
        }
    }
    return written;
}

std::span<const InputScript::Event> ScriptPlayer::EventsOf(int frame) const {
    // A script's frames never go back, so its events are sorted by frame.
    // The classic form: clang's fuzzer builds cannot use libstdc++'s ranges
    // form of it.
    struct ByFrame {
        bool operator()(const InputScript::Event& event, int value) const {
            return event.frame < value;
        }
        bool operator()(int value, const InputScript::Event& event) const {
            return value < event.frame;
        }
    };
    const auto [first, last] =
        std::equal_range(script_.events().begin(), script_.events().end(), frame, ByFrame{});
    // The web build's span takes pointers and a count, not iterators.
    return {std::to_address(first), static_cast<std::size_t>(last - first)};
}

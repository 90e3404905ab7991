#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector2.h"

// A recorded session for the game window: pointer events and screenshots,
// each at the frame it belongs to, in the order they happen. The text format
// is described at the top of input_script.cpp and in the app's --help.
class InputScript {
public:
    // An hour of play at the fixed step of 60 frames a second: no recorded
    // session runs longer, and a replay asking for more would keep the
    // headless runner stepping for hours.
    static constexpr int kMaxFrame = 216000;
    // Far more than an hour of events at every frame; a larger file is
    // refused before it is read.
    static constexpr std::uintmax_t kMaxFileBytes = 16 * 1024 * 1024;

    struct Event {
        enum class Kind { Down, Move, Up, Screenshot };

        // The world's frame count during the frame the event belongs to.
        int frame = 1;
        Kind kind = Kind::Move;
        // Screen pixels from the bottom left, for pointer events; for floor
        // events the floor point's x and z, in world units.
        engine::Vector2 position;
        // The pointer event aims at the floor point (x, 0, z) through the main
        // camera, so it means the same on every screen size.
        bool onFloor = false;
        // Where the PNG goes, for screenshots.
        std::string file;
    };

    // The script in `text`, or nullopt with `problem` naming the bad line
    // ("line 3: ...").
    static std::optional<InputScript> Parse(std::string_view text, std::string& problem);
    // The script in the file at `path`, or nullopt with `problem` starting with
    // the path ("route.txt: line 3: ..."); a file over kMaxFileBytes is
    // refused unread.
    static std::optional<InputScript> Load(const std::string& path, std::string& problem);

    // Appends `event`, for a program that writes a script as it plays it;
    // false, with nothing added, when its frame comes before the last
    // event's, since frames never go back.
    bool Add(Event event);
    // The script in its text format, one event a line, floor events with
    // the floor verbs; Parse reads it back to the same events.
    std::string Text() const;

    const std::vector<Event>& events() const { return events_; }
    // The frame of the last event, 0 for a script without any.
    int lastFrame() const { return events_.empty() ? 0 : events_.back().frame; }

private:
    std::vector<Event> events_;
};

// Input scripts drive the game window as a player would, one event a line:
//
//   <frame> down <x> <y>            press the pointer at screen pixel (x, y)
//   <frame> move <x> <y>            move it there (a drag while pressed)
//   <frame> up <x> <y>              release it there
//   <frame> press <x> <z>           press the pointer over the floor point
//                                   (x, 0, z), seen through the main camera
//   <frame> drag <x> <z>            move it over that floor point
//   <frame> release <x> <z>         release it there
//   <frame> screenshot <file.png>   write a PNG of that frame once it is drawn
//                                   (missing folders are made)
//
// Frames count from 1, the first frame the game steps, up to kMaxFrame; an
// event is fed just before its frame, so that frame reads it. Several events
// may share a frame and play in the order written, but frames never go back.
// Pixels are the window's drawable pixels with the origin at the bottom left,
// as the engine's pointer uses them, so a script fits the window size it was
// written for. Blank lines and lines whose first character other than a space
// is # are skipped. A line ends at LF, CR or CRLF, and a UTF-8 byte order
// mark before the first line is skipped, as scene files take them. The
// pointer is the mouse, which is also finger 0. The floor verbs are turned
// into pixels when their frame comes, so a replay written with them plays the
// same on any window size.

#include "app/session/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "app/session/screenshot_file.h"
#include "engine/platform/quoted_text.h"

namespace {

constexpr std::string_view kSpaces = " \t";
constexpr std::string_view kLineEnds = "\r\n";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// Splits off the first word of `rest`, leaving what follows in `rest`.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    const std::size_t end = std::min(rest.find_first_of(kSpaces), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest = rest.substr(end);
    return word;
}

std::string Found(std::string_view word) {
    return word.empty() ? "found the end of the line"
                        : "found " + engine::QuotedText::Excerpt(word);
}

template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// The web build's standard library reads no floating-point numbers with
// from_chars, so coordinates go through strtof; only plain decimal words
// ("-2.5", "1e3") are numbers, as from_chars would have it.
bool ParseCoordinate(std::string_view text, float& value) {
    if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string_view::npos) {
        return false;
    }
    const std::string word(text);
    char* stop = nullptr;
    value = std::strtof(word.c_str(), &stop);
    return stop == word.c_str() + word.size() && std::isfinite(value);
}

// Reads one line that is not blank or a comment; false with `problem` set.
bool ParseLine(std::string_view rest, InputScript::Event& event, std::string& problem) {
    const std::string_view frame = NextWord(rest);
    if (!ParseNumber(frame, event.frame) || event.frame < 1 ||
        event.frame > InputScript::kMaxFrame) {
        problem = "expected a frame number from 1 to " + std::to_string(InputScript::kMaxFrame) +
                  " (an hour of play), " + Found(frame);
        return false;
    }
    using Kind = InputScript::Event::Kind;
    const std::string_view kind = NextWord(rest);
    if (kind == "screenshot") {
        event.kind = Kind::Screenshot;
        event.file = std::string(Trim(rest));
        if (!ScreenshotFile::IsPngPath(event.file)) {
            problem = "expected the .png file to write, " + Found(event.file);
            return false;
        }
        if (ScreenshotFile::IsFolder(event.file)) {
            problem = "expected the .png file to write, found the folder " +
                      engine::QuotedText::Excerpt(event.file);
            return false;
        }
        return true;
    }
    if (kind == "down" || kind == "press") {
        event.kind = Kind::Down;
    } else if (kind == "move" || kind == "drag") {
        event.kind = Kind::Move;
    } else if (kind == "up" || kind == "release") {
        event.kind = Kind::Up;
    } else {
        problem = "expected down, move, up, press, drag, release or screenshot after the frame, " +
                  Found(kind);
        return false;
    }
    event.onFloor = kind == "press" || kind == "drag" || kind == "release";
    for (float* coordinate : {&event.position.x, &event.position.y}) {
        const std::string_view word = NextWord(rest);
        if (!ParseCoordinate(word, *coordinate)) {
            problem = event.onFloor
                          ? "expected the floor point's x and z in world units, " + Found(word)
                          : "expected the pointer's x and y in screen pixels, " + Found(word);
            return false;
        }
    }
    const std::string_view extra = NextWord(rest);
    if (!extra.empty()) {
        problem = "expected the end of the line after the position, " + Found(extra);
        return false;
    }
    return true;
}

// The shortest plain decimal that ParseCoordinate reads back as the very
// same number ("2.5", not "2.50000000"); the last resort, for numbers too
// small for nine decimals, has a negative exponent, which it reads too.
std::string Written(float value) {
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        float read = 0.0f;
        if (ParseCoordinate(text, read) && read == value) {
            return text;
        }
    }
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// The word a pointer event is written with.
std::string_view Verb(const InputScript::Event& event) {
    using Kind = InputScript::Event::Kind;
    switch (event.kind) {
        case Kind::Down:
            return event.onFloor ? "press" : "down";
        case Kind::Move:
            return event.onFloor ? "drag" : "move";
        case Kind::Up:
        case Kind::Screenshot:
            break;
    }
    return event.onFloor ? "release" : "up";
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& problem) {
    InputScript script;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(kLineEnds), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        const bool crlf = text.substr(end).starts_with("\r\n");
        text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        Event event;
        std::string lineProblem;
        if (!ParseLine(line, event, lineProblem)) {
            problem = "line " + std::to_string(lineNumber) + ": " + lineProblem;
            return std::nullopt;
        }
        if (event.frame < script.lastFrame()) {
            problem = "line " + std::to_string(lineNumber) + ": frame " +
                      std::to_string(event.frame) + " comes after frame " +
                      std::to_string(script.lastFrame()) + "; frames never go back";
            return std::nullopt;
        }
        script.events_.push_back(std::move(event));
    }
    return script;
}

bool InputScript::Add(Event event) {
    if (event.frame < lastFrame()) {
        return false;
    }
    events_.push_back(std::move(event));
    return true;
}

std::string InputScript::Text() const {
    std::string text;
    for (const Event& event : events_) {
        text += std::to_string(event.frame);
        if (event.kind == Event::Kind::Screenshot) {
            text += " screenshot " + event.file + "\n";
            continue;
        }
        text += ' ';
        text += Verb(event);
        for (const float coordinate : {event.position.x, event.position.y}) {
            text += ' ';
            text += Written(coordinate);
        }
        text += '\n';
    }
    return text;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string& problem) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        problem = path + ": is a folder, not an input script";
        return std::nullopt;
    }
    std::ifstream stream;
    if (std::filesystem::is_regular_file(path, error)) {
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > kMaxFileBytes) {
            problem = path + ": expected an input script of at most " +
                      std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB, found one of " +
                      std::to_string(size) + " bytes";
            return std::nullopt;
        }
        stream.open(path, std::ios::binary);
    }
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    if (!stream.is_open() || stream.bad()) {
        problem = path + ": there is no such file, or it cannot be read";
        return std::nullopt;
    }
    std::optional<InputScript> script = Parse(text, problem);
    if (!script) {
        problem = path + ": " + problem;
    }
    return script;
}

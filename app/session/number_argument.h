#pragma once

#include <charconv>
#include <string_view>

// A whole number given on a command line, all of the text and no less than
// `min`.
class NumberArgument {
public:
    template <class T>
    static bool Read(std::string_view text, T min, T& value) {
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return !text.empty() && error == std::errc() && stop == end && value >= min;
    }
};

/*
 * Implements the non-template helpers for mixing string lists, pairing names, remapping numbers
 * and trimming suffixes.
 */
#include "core/utils/game_helper.h"

namespace Norvale::Core::Runtime::Utils {

std::vector<std::string>& GameHelper::MixStringList(std::vector<std::string>& strList) {
    return MixElementList(strList);
}

std::vector<std::string> GameHelper::MixTwoListString(std::vector<std::string>& prefix,
                                                      std::vector<std::string>& suffixes) {
    const std::size_t count = prefix.size();
    if (suffixes.size() < count) {
        engine::Log::Error("GameHelper.MixTwoListString: fewer suffixes than prefixes");
        return {};
    }
    // Prefixes draw from the random generator first; swapping these calls would change the names a
    // seed produces.
    MixStringList(prefix);
    MixStringList(suffixes);
    std::vector<std::string> names;
    names.reserve(count);
    // Surplus suffixes are left out.
    for (std::size_t i = 0; i < count; ++i) {
        names.push_back(prefix[i] + " " + suffixes[i]);
    }
    return names;
}

float GameHelper::Remap(float value, float from1, float to1, float from2, float to2) {
    // Remap(5, 0, 10, 0, 100) is 5 * 100 / 10 + 0 = 50.
    return ((value - from1) * (to2 - from2)) / (to1 - from1) + from2;
}

std::string GameHelper::TrimEnd(const std::string& source, const std::string& value) {
    if (!source.ends_with(value)) {
        return source;
    }
    // Removes one occurrence only: "abb" without "b" is "ab".
    return source.substr(0, source.size() - value.size());
}

}  // namespace Norvale::Core::Runtime::Utils

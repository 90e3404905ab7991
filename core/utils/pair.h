#pragma once

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvale::Core::Runtime::Utils {

// A plain key-value record; its JSON form is {"_key": ..., "_value": ...}.
template <typename T1, typename T2>
class Pair {
public:
    Pair() = default;
    // A pair holding `key` and `value`.
    Pair(T1 key, T2 value) : key_(std::move(key)), value_(std::move(value)) {}

    // The first member.
    const T1& Key() const { return key_; }
    // Replaces the first member.
    void SetKey(T1 key) { key_ = std::move(key); }
    // The second member.
    const T2& Value() const { return value_; }
    // Replaces the second member.
    void SetValue(T2 value) { value_ = std::move(value); }

    // Pairs are equal when both members are.
    bool operator==(const Pair&) const = default;

    // Writes the pair as {"_key": ..., "_value": ...}.
    friend void to_json(nlohmann::json& json, const Pair& pair) {
        json = nlohmann::json{{"_key", pair.key_}, {"_value", pair.value_}};
    }
    // A missing member keeps its default, as for any record read from JSON.
    friend void from_json(const nlohmann::json& json, Pair& pair) {
        if (const auto key = json.find("_key"); key != json.end()) {
            key->get_to(pair.key_);
        }
        if (const auto value = json.find("_value"); value != json.end()) {
            value->get_to(pair.value_);
        }
    }

private:
    T1 key_{};
    T2 value_{};
};

}  // namespace Norvale::Core::Runtime::Utils

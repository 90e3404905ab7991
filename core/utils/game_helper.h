#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {

// Small helpers for mixing lists, building names, remapping values and
// storing lists as JSON text of the form {"Items": [...]}.
class GameHelper {
public:
    GameHelper() = delete;

    // MixElementList for a list of strings; returns the list it mixed.
    static std::vector<std::string>& MixStringList(std::vector<std::string>& strList);

    // Swaps every position with one drawn from the whole list. That is not a
    // uniform shuffle (IListExtensions::Shuffle is), but it stays this way so
    // that a seed keeps giving the orders it has always given.
    template <typename T>
    static std::vector<T>& MixElementList(std::vector<T>& param) {
        const int count = static_cast<int>(param.size());
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(0, count);
            using std::swap;
            swap(param[i], param[j]);
        }
        return param;
    }

    // Mixes both lists in place and joins them pairwise: "prefix suffix", one
    // per prefix. With fewer suffixes than prefixes it logs an error and gives
    // an empty list, leaving both lists as they were.
    static std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix,
                                                     std::vector<std::string>& suffixes);

    // Maps `value` from [from1, to1] onto [from2, to2] without clamping;
    // an empty source range divides by zero under float rules.
    static float Remap(float value, float from1, float to1, float from2, float to2);

    // `source` without its trailing `value`, when it ends with it.
    static std::string TrimEnd(const std::string& source, const std::string& value);

    // Elements take their own JSON form; records provide to_json/from_json.
    template <typename T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        const nlohmann::json json = Wrapper<T>{array};
        // Strings that are not valid UTF-8 are written with replacement
        // characters rather than failing the whole list.
        return json.dump(prettyPrint ? 4 : -1, ' ', false,
                         nlohmann::json::error_handler_t::replace);
    }

    // An empty text gives an empty list; text without an "Items" member gives
    // no list. Text that is not such JSON is logged as an error and gives no list.
    template <typename T>
    static std::optional<std::vector<T>> FromJson(const std::string& json) {
        if (json.empty()) {
            return std::vector<T>{};
        }
        const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
        if (!parsed.is_object()) {
            engine::Log::Error("GameHelper.FromJson: the text is not a JSON object");
            return std::nullopt;
        }
        try {
            return parsed.get<Wrapper<T>>().Items;
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error(std::string("GameHelper.FromJson: ") + error.what());
            return std::nullopt;
        }
    }

private:
    template <typename T>
    struct Wrapper {
        std::optional<std::vector<T>> Items;

        friend void to_json(nlohmann::json& json, const Wrapper& wrapper) {
            json = nlohmann::json::object();
            json["Items"] = wrapper.Items.value_or(std::vector<T>{});
        }
        friend void from_json(const nlohmann::json& json, Wrapper& wrapper) {
            const auto items = json.find("Items");
            if (items != json.end() && !items->is_null()) {
                wrapper.Items = items->template get<std::vector<T>>();
            }
        }
    };
};

}  // namespace Norvale::Core::Runtime::Utils

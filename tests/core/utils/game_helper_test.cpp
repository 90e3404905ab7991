/*
 * Checks GameHelper's static functions: shuffling lists, joining two shuffled lists into names,
 * linear remapping, suffix trimming and turning lists into JSON and back. The tests that expect a
 * shuffle install a platform context and seed engine::Random first, so their draws repeat from run
 * to run. Tests of refused or unreadable input count logged errors through a LogCapture. The JSON
 * tests pin the exact text that ToJson writes, then feed such text to FromJson.
 */
#include "core/utils/game_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/utils/pair.h"
#include "core/utils/pair_int_long.h"
#include "engine/platform/log_capture.h"
#include "engine/platform/platform_context.h"
#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

using Strings = std::vector<std::string>;

TEST(GameHelper, MixElementListSwapsWithTheWholeListAndKeepsItsKnownBias) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    // Swapping each position with any position gives 27 equally likely paths
    // over 6 orders, so three orders come up 5 times in 27 and three 4 times.
    const std::map<std::vector<int>, int> pathsPerOrder = {
        {{1, 2, 3}, 4}, {{1, 3, 2}, 5}, {{2, 1, 3}, 5},
        {{2, 3, 1}, 5}, {{3, 1, 2}, 4}, {{3, 2, 1}, 4},
    };
    engine::Random::InitState(11);
    std::map<std::vector<int>, int> orders;
    const int trials = 135000;
    for (int i = 0; i < trials; ++i) {
        std::vector<int> list = {1, 2, 3};
        std::vector<int>& mixed = GameHelper::MixElementList(list);
        // The list is shuffled in place and handed back by reference, which is why the count below
        // can read `list`.
        ASSERT_EQ(&mixed, &list);
        ++orders[list];
    }
    // An order that never came up reads as 0 here and fails. An even shuffle would give 22500 for
    // each order, which misses both expected counts, 20000 and 25000, by more than the tolerance.
    for (const auto& [order, paths] : pathsPerOrder) {
        // 5000 per path; a tolerance of 700 keeps 4/27 and 5/27 well apart.
        EXPECT_NEAR(orders[order], trials / 27 * paths, 700) << order[0] << order[1] << order[2];
    }
}

TEST(GameHelper, MixTwoListStringJoinsTheMixedListsPairwise) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    engine::Random::InitState(3);
    Strings prefix = {"Red", "Blue", "Green"};
    Strings suffixes = {"Fox", "Owl", "Cat", "Bee"};
    const Strings names = GameHelper::MixTwoListString(prefix, suffixes);
    // The prefixes set the number of names, so one of the four suffixes is left over. Stopping on
    // a wrong size keeps the indexing below in range.
    ASSERT_EQ(names.size(), 3u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Both arguments are reordered by the call, so the expected name is built from the lists
        // as they stand afterwards.
        EXPECT_EQ(names[i], prefix[i] + " " + suffixes[i]);
    }
    // Sorting a copy shows that mixing lost and repeated no prefix.
    Strings sortedPrefix = prefix;
    std::sort(sortedPrefix.begin(), sortedPrefix.end());
    EXPECT_EQ(sortedPrefix, (Strings{"Blue", "Green", "Red"}));
}

TEST(GameHelper, MixTwoListStringRefusesTooFewSuffixes) {
    engine::LogCapture log;
    Strings prefix = {"Red", "Blue", "Green"};
    Strings suffixes = {"Fox"};
    EXPECT_TRUE(GameHelper::MixTwoListString(prefix, suffixes).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The refusal comes before any mixing, so both lists keep their order.
    EXPECT_EQ(prefix, (Strings{"Red", "Blue", "Green"}));
    EXPECT_EQ(suffixes, Strings{"Fox"});
}

TEST(GameHelper, RemapIsLinearAndUnclamped) {
    struct Case {
        float value, from1, to1, from2, to2, expected;
    };
    // 15 lies 1.5 times along 0 to 10 and gives 250, beyond the target range. Ranges may run
    // backwards: 2 on 10 to 0 is (2 - 10) / (0 - 10) = 0.8.
    const Case cases[] = {
        {5, 0, 10, 100, 200, 150}, {15, 0, 10, 100, 200, 250}, {-5, 0, 10, 100, 200, 50},
        {2, 10, 0, 0, 1, 0.8f},    {0.25f, 0, 1, 1, 0, 0.75f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GameHelper::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected)
            << c.value;
    }
    // A source range of no width divides by zero: 2 / 0 is infinite and 0 / 0 is not a number.
    EXPECT_EQ(GameHelper::Remap(5, 3, 3, 0, 1), INFINITY);
    EXPECT_TRUE(std::isnan(GameHelper::Remap(3, 3, 3, 0, 1)));
}

TEST(GameHelper, TrimEndCutsOnlyATrailingSuffix) {
    struct Case {
        const char* source;
        const char* suffix;
        const char* expected;
    };
    // "abcbc" loses one "bc" only, although the remaining "abc" ends in "bc" too.
    const Case cases[] = {
        {"abcbc", "bc", "abc"}, {"abc", "x", "abc"}, {"bcx", "bc", "bcx"},
        {"bc", "bc", ""},       {"abc", "", "abc"},  {"", "bc", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameHelper::TrimEnd(c.source, c.suffix), c.expected)
            << c.source << " - " << c.suffix;
    }
}

TEST(GameHelper, ListsTravelAsAnObjectWithOneItemsMember) {
    EXPECT_EQ(GameHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(GameHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_EQ(GameHelper::ToJson(std::vector<int>{1, 2}, true),
              "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
    // The value does not fit in 32 bits, so this also shows that it is written at full width.
    EXPECT_EQ(GameHelper::ToJson(std::vector<PairIntLong>{PairIntLong(3, 9'000'000'000LL)}),
              R"({"Items":[{"_key":3,"_value":9000000000}]})");
}

TEST(GameHelper, JsonRoundTripKeepsEveryElement) {
    const std::vector<PairIntLong> scores = {PairIntLong(1, -5), PairIntLong(2, 9'000'000'000LL),
                                             PairIntLong()};
    for (bool pretty : {false, true}) {
        // FromJson returns an optional, and an empty one never equals a vector, so a failed parse
        // fails here too.
        EXPECT_EQ(GameHelper::FromJson<PairIntLong>(GameHelper::ToJson(scores, pretty)), scores);
    }
    using Named = Pair<std::string, float>;
    const std::vector<Named> named = {{"speed", 2.5f}, {"\"quoted\"", -1}};
    EXPECT_EQ(GameHelper::FromJson<Named>(GameHelper::ToJson(named)), named);
}

TEST(GameHelper, FromJsonOfEmptyMissingAndBadText) {
    engine::LogCapture log;
    // Empty text means an empty list, while an object whose Items is absent or null means no list
    // at all. Neither counts as an error.
    EXPECT_EQ(GameHelper::FromJson<int>(""), std::vector<int>{});
    EXPECT_EQ(GameHelper::FromJson<int>("{}"), std::nullopt);
    EXPECT_EQ(GameHelper::FromJson<int>(R"({"Items":null,"Other":1})"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // Cut-off text, a bare array and an element of the wrong type give no list either, but these
    // are logged.
    EXPECT_EQ(GameHelper::FromJson<int>("{\"Items\":[1,"), std::nullopt);
    EXPECT_EQ(GameHelper::FromJson<int>("[1,2]"), std::nullopt);
    EXPECT_EQ(GameHelper::FromJson<int>(R"({"Items":["one"]})"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(GameHelper, PairMembersDefaultAndMissingJsonMembersKeepTheirDefaults) {
    const PairIntLong zero;
    EXPECT_EQ(zero.Key(), 0);
    EXPECT_EQ(zero.Value(), 0);
    const auto read = GameHelper::FromJson<PairIntLong>(R"({"Items":[{"_key":4}]})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::vector<PairIntLong>{PairIntLong(4, 0)});
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils

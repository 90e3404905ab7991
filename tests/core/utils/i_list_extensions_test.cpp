/*
 * Checks the list helpers in IListExtensions: shuffling, picking random items, appending ranges,
 * keeping a bounded history and testing for emptiness. Where randomness matters, a test seeds the
 * shared generator and compares it with a separate generator in the same state, which reveals both
 * the values drawn and how many draws were made. The helpers take lists by pointer, apart from
 * Shuffle, so null lists are covered beside empty ones.
 */
#include "core/utils/i_list_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/platform_context.h"
#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

using Ints = std::vector<int>;

TEST(IListExtensions, ShuffleGivesEveryOrderAlikeAndLeavesShortListsAlone) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    engine::Random::InitState(5);
    std::map<Ints, int> orders;
    const int trials = 60000;
    for (int i = 0; i < trials; ++i) {
        Ints list = {1, 2, 3};
        IListExtensions::Shuffle(list);
        ++orders[list];
    }
    // The loop below visits only the orders that occurred, so a missing order has to be caught
    // here.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        // Each order is expected 10000 times, give or take 1000. Swapping every position with any
        // position would give about 8889 or 11111, both outside that margin.
        EXPECT_NEAR(count, trials / 6, trials / 60) << order[0] << order[1] << order[2];
    }

    // This is a copy, so it stays put while the shared generator is used. Equal next values at the
    // end prove that lists of zero or one element cost no draw.
    engine::RandomGenerator before = engine::Random::Shared();
    Ints empty;
    Ints single = {7};
    IListExtensions::Shuffle(empty);
    IListExtensions::Shuffle(single);
    EXPECT_EQ(single, Ints{7});
    EXPECT_EQ(engine::Random::Shared().NextUInt(), before.NextUInt());
}

TEST(IListExtensions, GetRandomItemInListPicksUntilTheConditionHoldsOrPicksRunOut) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    const Ints list = {10, 20, 30, 40, 50, 60, 70};
    struct Case {
        const char* name;
        int randomCountMax;
        bool conditionHolds;
        int expectedPicks;
    };
    const Case cases[] = {
        {"never true, five picks", 5, false, 5},
        {"true at once", 5, true, 1},
        {"no picks allowed still picks once", 0, false, 1},
        {"negative count still picks once", -3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::InitState(424242);
        // The twin starts from the same seed as the shared generator and makes the expected picks
        // itself, without touching shared state.
        engine::RandomGenerator twin(424242);
        int lastExpected = 0;
        for (int i = 0; i < c.expectedPicks; ++i) {
            // The upper bound is excluded, so the indices run from 0 to 6.
            lastExpected = list[twin.Range(0, 7)];
        }
        int calls = 0;
        const int picked = IListExtensions::GetRandomItemInList(&list, c.randomCountMax, [&](int) {
            ++calls;
            return c.conditionHolds;
        });
        // The condition is asked once for each pick, the last one included.
        EXPECT_EQ(calls, c.expectedPicks);
        // When the condition never holds, the last item picked is returned, not a default.
        EXPECT_EQ(picked, lastExpected);
        EXPECT_EQ(engine::Random::Shared().NextUInt(), twin.NextUInt()) << "draws made";
    }
}

TEST(IListExtensions, GetRandomItemInListOfNothingIsTheDefault) {
    const std::vector<std::string>* absent = nullptr;
    const std::vector<std::string> empty;
    int calls = 0;
    auto condition = [&](const std::string&) { return ++calls > 0; };
    EXPECT_EQ(IListExtensions::GetRandomItemInList(absent, 5, condition), "");
    EXPECT_EQ(IListExtensions::GetRandomItemInList(&empty, 5, condition), "");
    // With no items there is nothing to judge, so the condition is never called.
    EXPECT_EQ(calls, 0);
}

TEST(IListExtensions, AddRangeAppendsAllOrOnlyTheNewValues) {
    struct Case {
        const char* name;
        bool skipDuplicates;
        Ints items;
        Ints added;
        Ints expected;
    };
    // The first two cases differ in the treatment of 2, which is already in the list: one appends
    // it again, the other skips it. The filter also sees values it has just added, so 3 and 4 go
    // in once.
    const Case cases[] = {
        {"all values", false, {1, 2}, {2, 3}, {1, 2, 2, 3}},
        {"new values, once each", true, {1, 2}, {2, 3, 3}, {1, 2, 3}},
        {"new values into an empty list", true, {}, {4, 4, 5}, {4, 5}},
        {"nothing added", false, {1}, {}, {1}},
    };
    for (const Case& c : cases) {
        Ints items = c.items;
        // AddRangeNoDuplicate2 filters out values already present, whereas AddRangeNoDuplicate
        // appends everything.
        if (c.skipDuplicates) {
            IListExtensions::AddRangeNoDuplicate2(&items, &c.added);
        } else {
            IListExtensions::AddRangeNoDuplicate(&items, &c.added);
        }
        EXPECT_EQ(items, c.expected) << c.name;
    }
}

TEST(IListExtensions, AddRangeOfAListToItself) {
    Ints items = {1, 2, 3};
    // The source grows while it is being appended to, yet only its original three elements may be
    // added.
    IListExtensions::AddRangeNoDuplicate(&items, &items);
    EXPECT_EQ(items, (Ints{1, 2, 3, 1, 2, 3}));
    // Every value is already present, so the filtering call changes nothing.
    IListExtensions::AddRangeNoDuplicate2(&items, &items);
    EXPECT_EQ(items, (Ints{1, 2, 3, 1, 2, 3}));
}

TEST(IListExtensions, AddRangeNeedsBothLists) {
    Ints items = {1};
    const Ints added = {2};
    Ints* absent = nullptr;
    const Ints* absentAdded = nullptr;
    EXPECT_THROW(IListExtensions::AddRangeNoDuplicate(absent, &added), std::invalid_argument);
    EXPECT_THROW(IListExtensions::AddRangeNoDuplicate(&items, absentAdded), std::invalid_argument);
    EXPECT_THROW(IListExtensions::AddRangeNoDuplicate2(absent, &added), std::invalid_argument);
    EXPECT_THROW(IListExtensions::AddRangeNoDuplicate2(&items, absentAdded), std::invalid_argument);
    // None of the refused calls may have touched the list.
    EXPECT_EQ(items, Ints{1});
}

TEST(IListExtensions, AddValueToListKeepsABoundedHistory) {
    struct Case {
        Ints items;
        int maximum;
        bool isAddList;
        int value;
        Ints expected;
    };
    // A list at or over the maximum loses its first element before the new one goes in. Only one
    // is dropped per call, so five elements with a maximum of 3 stay five: {1, 2, 3, 4, 5} plus 6
    // becomes {2, 3, 4, 5, 6}. With `isAddList` false the list is left alone.
    const Case cases[] = {
        {{1, 2, 3}, 3, true, 4, {2, 3, 4}},  {{1, 2, 3, 4, 5}, 3, true, 6, {2, 3, 4, 5, 6}},
        {{1, 2}, 3, true, 3, {1, 2, 3}},     {{}, 1, true, 9, {9}},
        {{1, 2, 3}, 3, false, 4, {1, 2, 3}}, {{1, 2}, 0, true, 3, {2, 3}},
    };
    for (const Case& c : cases) {
        Ints items = c.items;
        IListExtensions::AddValueToList(&items, c.maximum, c.isAddList, c.value);
        EXPECT_EQ(items, c.expected) << "maximum " << c.maximum << ", value " << c.value;
    }
}

TEST(IListExtensions, AddValueToListWithoutAListOrRoomToRemove) {
    // A null list is ignored here, unlike in the AddRange functions, which throw.
    EXPECT_NO_THROW(IListExtensions::AddValueToList(nullptr, 3, true, 1));
    Ints empty;
    // With a maximum of 0 even an empty list counts as full, and there is no first element to
    // remove. Without `isAddList` that step is not reached.
    EXPECT_THROW(IListExtensions::AddValueToList(&empty, 0, true, 1), std::out_of_range);
    EXPECT_NO_THROW(IListExtensions::AddValueToList(&empty, 0, false, 1));
    EXPECT_TRUE(empty.empty());
}

TEST(IListExtensions, IsNullOrEmpty) {
    const Ints* absent = nullptr;
    const Ints empty;
    const Ints one = {1};
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(absent));
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(&one));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils

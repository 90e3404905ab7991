/*
 * Checks that a seeded generator repeats itself and that its ranges keep their bounds, first on
 * RandomGenerator objects and then through the static Random calls. Those calls work on the
 * generator of whichever PlatformContext a Scope has made current, so the Random tests open a
 * Scope before they seed or draw.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/platform_context.h"
#include "engine/platform/random_generator.h"

namespace engine {
namespace {

TEST(RandomGenerator, SameSeedGivesTheSameSequence) {
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator c(43);
    // One differing draw in 100 is enough, since two different sequences may still agree on single
    // values.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, IntegerRangeExcludesItsMaximumAndCoversTheRest) {
    RandomGenerator generator(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = generator.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range, and one whose maximum lies below its minimum, both give back the minimum.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 1), 5);
}

TEST(RandomGenerator, FloatRangeStaysInsideItsBounds) {
    RandomGenerator generator(9);
    for (int i = 0; i < 2000; ++i) {
        float value = generator.Range(1.5f, 2.5f);
        ASSERT_GE(value, 1.5f);
        ASSERT_LE(value, 2.5f);
    }
}

TEST(Random, ReseedingTheSharedGeneratorRepeatsItsSequence) {
    PlatformContext run;
    const PlatformContext::Scope current(run);
    Random::InitState(123);
    int first = Random::Range(0, 1000000);
    Random::InitState(123);
    EXPECT_EQ(Random::Range(0, 1000000), first);
}

// Two runs in one process draw from generators of their own: seeding or
// drawing in one leaves the other's sequence as it was.
TEST(Random, EachRunDrawsFromAGeneratorOfItsOwn) {
    PlatformContext first;
    PlatformContext second;
    {
        const PlatformContext::Scope current(first);
        Random::InitState(7);
    }
    {
        const PlatformContext::Scope current(second);
        Random::InitState(99);
        for (int i = 0; i < 10; ++i) {
            Random::Value();
        }
    }
    const PlatformContext::Scope current(first);
    // Nothing was drawn here since seeding with 7, so the next value must be the first of a fresh
    // generator with that seed.
    EXPECT_EQ(Random::Shared().NextUInt(), RandomGenerator(7).NextUInt());
}

}  // namespace
}  // namespace engine

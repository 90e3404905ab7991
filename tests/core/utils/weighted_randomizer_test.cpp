/*
 * Checks how WeightedRandomizer turns weights into running totals and a drawn integer into a
 * value. Adding or updating a value recounts the totals, and GetRandom draws from the shared
 * engine::Random below the total weight. Tests that draw or seed therefore install a platform
 * context first, and compare the shared generator with a separate one in the same state.
 */
#include "core/utils/weighted_randomizer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/platform_context.h"
#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {
namespace {

// The seed of 0 leaves the shared generator alone, so a test may seed it before or after calling
// this.
WeightedRandomizer<std::string> OneZeroThree() {
    WeightedRandomizer<std::string> randomizer(3, 0);
    randomizer.AddOrUpdateValue("A", 1);
    randomizer.AddOrUpdateValue("B", 0);
    randomizer.AddOrUpdateValue("C", 3);
    return randomizer;
}

TEST(WeightedRandomizer, RunningTotalsDecideWhichDrawnIntegerPicksWhichValue) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    const WeightedRandomizer<std::string> randomizer = OneZeroThree();
    ASSERT_EQ(randomizer.ElementList().size(), 3u);
    // Each entry holds the sum of the weights up to and including its own: 1, 1 + 0 = 1 and 1 + 3
    // = 4. B adds nothing to the total before it, so no integer falls to it.
    EXPECT_EQ(randomizer.ElementList()[0].AdjustedWeight(), 1.0f);
    EXPECT_EQ(randomizer.ElementList()[1].AdjustedWeight(), 1.0f);
    EXPECT_EQ(randomizer.ElementList()[2].AdjustedWeight(), 4.0f);
    EXPECT_EQ(randomizer.TotalWeight(), 4);

    // The shared generator is replayed by a twin with the same seed, so every
    // integer the randomizer draws is known: 0 must give A, 1 to 3 give C.
    engine::Random::InitState(31337);
    engine::RandomGenerator twin(31337);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int r = twin.Range(0, 4);
        drawn.insert(r);
        ASSERT_EQ(randomizer.GetRandom(), r == 0 ? "A" : "C") << "r = " << r;
    }
    // All four integers must have come up, or the loop would not have tried both sides of the
    // border between A and C.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3}));
}

TEST(WeightedRandomizer, AddOrUpdateValueKeepsOneEntryPerValue) {
    WeightedRandomizer<std::string> randomizer = OneZeroThree();
    randomizer.AddOrUpdateValue("A", 5);
    ASSERT_EQ(randomizer.ElementList().size(), 3u);
    // The update replaces the weight 1 with 5 and leaves the entry in its place.
    EXPECT_EQ(randomizer.ElementList()[0].Value(), "A");
    EXPECT_EQ(randomizer.GetWeight("A"), 5);
    EXPECT_EQ(randomizer.TotalWeight(), 0 + 3 + 5);
    EXPECT_EQ(randomizer.GetWeight("never added"), 0);

    // A weight changed on the entry itself waits for the next recount.
    randomizer.ElementList()[1].SetWeight(10);
    // Still 5 + 0 + 3, without the 10 just set on B.
    EXPECT_EQ(randomizer.TotalWeight(), 8);
    randomizer.AddOrUpdateValue("D", 0);
    // D weighs nothing, so the rise to 5 + 10 + 3 + 0 = 18 comes from the recount picking up B's
    // new weight.
    EXPECT_EQ(randomizer.TotalWeight(), 18);
    EXPECT_EQ(randomizer.ElementList()[3].AdjustedWeight(), 18.0f);
}

TEST(WeightedRandomizer, NothingToDrawGivesTheDefaultValue) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    WeightedRandomizer<std::string> empty(0, 0);
    EXPECT_EQ(empty.GetRandom(), "");

    WeightedRandomizer<std::string> zeros(2, 0);
    zeros.AddOrUpdateValue("A", 0);
    zeros.AddOrUpdateValue("B", 0);
    EXPECT_EQ(zeros.GetRandom(), "");

    WeightedRandomizer<std::string> cleared = OneZeroThree();
    cleared.ClearElementList();
    EXPECT_TRUE(cleared.ElementList().empty());
    // Clearing removes the entries but keeps the old total, so GetRandom must cope with a total of
    // 4 and no entry to match.
    EXPECT_EQ(cleared.TotalWeight(), 4);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(cleared.GetRandom(), "");
    }
}

TEST(WeightedRandomizer, ANonZeroSeedReseedsTheSharedGenerator) {
    engine::PlatformContext run;
    const engine::PlatformContext::Scope current(run);
    WeightedRandomizer<int> seeded(4, 1234);
    // Constructing with a seed restarts the shared generator, which then continues like a new one
    // with that seed.
    EXPECT_EQ(engine::Random::Shared().NextUInt(), engine::RandomGenerator(1234).NextUInt());

    engine::Random::InitState(77);
    // Copied before the construction below, which must neither reseed the shared generator nor
    // draw from it.
    engine::RandomGenerator untouched = engine::Random::Shared();
    WeightedRandomizer<int> unseeded(4, 0);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), untouched.NextUInt());

    unseeded.SetSeed(99);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), engine::RandomGenerator(99).NextUInt());
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Utils

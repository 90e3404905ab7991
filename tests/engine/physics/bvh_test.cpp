#include "engine/physics/detail/bvh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/random_generator.h"

namespace engine {
namespace {

std::vector<Aabb> RandomBoxes(RandomGenerator& random, int count) {
    std::vector<Aabb> boxes;
    for (int i = 0; i < count; ++i) {
        const Vector3 center{random.Range(-20.0f, 20.0f), random.Range(-5.0f, 5.0f),
                             random.Range(-20.0f, 20.0f)};
        const Vector3 half{random.Range(0.1f, 3.0f), random.Range(0.1f, 3.0f),
                           random.Range(0.1f, 3.0f)};
        boxes.push_back(Aabb::Around(center, half));
    }
    return boxes;
}

std::vector<int> QueryAll(const Bvh& bvh, const Aabb& box) {
    std::vector<int> found;
    bvh.Query(box, [&](int item) {
        found.push_back(item);
        return true;
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<int> BruteQuery(const std::vector<Aabb>& boxes, const Aabb& box) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        if (boxes[i].Overlaps(box)) {
            found.push_back(i);
        }
    }
    return found;
}

// Entry distance of a ray into a box, or infinity.
float Entry(const Aabb& box, const BvhRay& ray) {
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::max();
    for (int k = 0; k < 3; ++k) {
        const float t1 = (box.min[k] - ray.origin[k]) * ray.invDirection[k];
        const float t2 = (box.max[k] - ray.origin[k]) * ray.invDirection[k];
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    return enter <= exit ? enter : std::numeric_limits<float>::infinity();
}

// The nearest box entry along the ray found by walking the tree, the way a
// world finds its first hit.
float NearestByTree(const Bvh& bvh, const std::vector<Aabb>& boxes, const BvhRay& ray) {
    float best = 1000.0f;
    bvh.Raycast(ray, best,
                [&](int item, float& tMax) { tMax = std::min(tMax, Entry(boxes[item], ray)); });
    return best;
}

float NearestByHand(const std::vector<Aabb>& boxes, const BvhRay& ray) {
    float best = 1000.0f;
    for (const Aabb& box : boxes) {
        best = std::min(best, Entry(box, ray));
    }
    return best;
}

class BvhAgainstBruteForce : public ::testing::TestWithParam<int> {};

TEST_P(BvhAgainstBruteForce, QueriesAndRaysFindWhatATestOfEveryBoxFinds) {
    RandomGenerator random(static_cast<std::uint32_t>(GetParam()));
    std::vector<Aabb> boxes = RandomBoxes(random, GetParam());
    Bvh bvh;
    bvh.Build(boxes, 2);
    const auto check = [&] {
        for (int i = 0; i < 100; ++i) {
            const Aabb probe = RandomBoxes(random, 1)[0];
            ASSERT_EQ(QueryAll(bvh, probe), BruteQuery(boxes, probe));
            const Vector3 origin{random.Range(-30.0f, 30.0f), random.Range(-8.0f, 8.0f),
                                 random.Range(-30.0f, 30.0f)};
            const Vector3 direction = Vector3{random.Range(-1.0f, 1.0f), random.Range(-0.2f, 0.2f),
                                              random.Range(-1.0f, 1.0f)}
                                          .Normalized();
            const BvhRay ray(origin, direction);
            ASSERT_EQ(NearestByTree(bvh, boxes, ray), NearestByHand(boxes, ray));
        }
    };
    check();
    // A few items move far and shrink or grow: the refitted tree still agrees.
    for (int moved = 0; moved < std::max(1, GetParam() / 10); ++moved) {
        const int item = random.Range(0, GetParam());
        boxes[item] = RandomBoxes(random, 1)[0];
        bvh.Refit(item, boxes[item]);
    }
    check();
}

INSTANTIATE_TEST_SUITE_P(Sizes, BvhAgainstBruteForce, ::testing::Values(1, 3, 17, 200));

// Four rays at a time against one box must pick the boxes a walk of the
// tree goes into, to the last bit: level rays from the height of a face,
// rays from inside, rays pointing away, limits short of the box.
TEST(Bvh, RaysMeetABoxWhereTheWalkGoesIntoIt) {
    RandomGenerator random(4);
    for (int trial = 0; trial < 2000; ++trial) {
        const Aabb box = RandomBoxes(random, 1)[0];
        Vector3 origin{random.Range(-30.0f, 30.0f), random.Range(-8.0f, 8.0f),
                       random.Range(-30.0f, 30.0f)};
        if (trial % 3 == 0) {
            origin.y = trial % 2 == 0 ? box.min.y : box.max.y;
        }
        Bvh bvh;
        bvh.Build(std::vector<Aabb>{box}, 2);
        alignas(16) float inverse[3][4];
        alignas(16) float limit[4];
        int walked = 0;
        for (int lane = 0; lane < 4; ++lane) {
            const Vector3 toBox =
                box.Center() + Vector3{random.Range(-4.0f, 4.0f), 0.0f, random.Range(-4.0f, 4.0f)} -
                origin;
            const Vector3 direction{toBox.x, trial % 3 == 0 ? 0.0f : toBox.y, toBox.z};
            const BvhRay ray(origin, direction, direction.Magnitude());
            limit[lane] = random.Range(0.0f, 60.0f);
            for (int k = 0; k < 3; ++k) {
                inverse[k][lane] = ray.invDirection[k];
            }
            float tMax = limit[lane];
            bool visited = false;
            bvh.Raycast(ray, tMax, [&](int, float&) { visited = true; });
            walked |= visited ? 1 << lane : 0;
        }
        ASSERT_EQ(Bvh::RaysMeetBox(box, origin, inverse[0], inverse[1], inverse[2], limit), walked)
            << trial;
    }
}

TEST(Bvh, ManyBoxesAtOnePlaceStillSplit) {
    // No axis tells them apart; the build must still end with small leaves
    // and a shallow tree, or the walk's fixed stack would overflow.
    const std::vector<Aabb> boxes(5000, Aabb::Around({1, 2, 3}, {1, 1, 1}));
    Bvh bvh;
    bvh.Build(boxes, 4);
    EXPECT_EQ(QueryAll(bvh, Aabb::Around({1, 2, 3}, {0.1f, 0.1f, 0.1f})).size(), 5000u);
    int visited = 0;
    float tMax = 100.0f;
    bvh.Raycast(BvhRay({-10, 2, 3}, Vector3::Right()), tMax, [&](int, float&) { ++visited; });
    EXPECT_EQ(visited, 5000);
}

TEST(Bvh, RefitsThatLoosenTheTreeCallForARebuild) {
    RandomGenerator random(9);
    const std::vector<Aabb> boxes = RandomBoxes(random, 64);
    Bvh bvh;
    bvh.Build(boxes, 2);
    EXPECT_FALSE(bvh.IsDegraded());
    bvh.Refit(0, boxes[0]);
    EXPECT_FALSE(bvh.IsDegraded()) << "an unchanged box changes nothing";
    for (int i = 0; i < 64; i += 2) {
        bvh.Refit(i, Aabb::Around(boxes[i].Center() * -3.0f, boxes[i].HalfSize()));
    }
    EXPECT_TRUE(bvh.IsDegraded());
}

struct ExtremeBoxes {
    const char* name;
    std::vector<Aabb> extreme;
};

void PrintTo(const ExtremeBoxes& c, std::ostream* os) {
    *os << c.name;
}

class BvhWithExtremeBoxes : public ::testing::TestWithParam<ExtremeBoxes> {};

// Boxes far out, overflowed or NaN among ordinary ones: the build stays
// inside its bins whatever the centres are, and every ordinary box is found
// as before. A NaN box is found by nothing, and does not hide its neighbours.
TEST_P(BvhWithExtremeBoxes, BuildsAndStillFindsEveryOrdinaryBox) {
    RandomGenerator random(4);
    std::vector<Aabb> boxes = RandomBoxes(random, 40);
    const int ordinary = static_cast<int>(boxes.size());
    for (int copy = 0; copy < 3; ++copy) {
        boxes.insert(boxes.end(), GetParam().extreme.begin(), GetParam().extreme.end());
    }
    Bvh bvh;
    bvh.Build(boxes, 2);
    for (int rebuilt = 0; rebuilt < 2; ++rebuilt) {
        for (int item = 0; item < ordinary; ++item) {
            const std::vector<int> found = QueryAll(bvh, boxes[item]);
            EXPECT_TRUE(std::binary_search(found.begin(), found.end(), item)) << item;
        }
        // Refitting an ordinary box to the extreme ones and back mends the
        // same boxes the build made.
        for (const Aabb& extreme : GetParam().extreme) {
            bvh.Refit(0, extreme);
        }
        bvh.Refit(0, boxes[0]);
    }
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();

INSTANTIATE_TEST_SUITE_P(
    Poses, BvhWithExtremeBoxes,
    ::testing::Values(
        // A position of -1.8e38: the box is finite, its centre's sum is not.
        ExtremeBoxes{"FarOut", {Aabb::Around({-1.8e38f, 0, 0}, {0.5f, 0.5f, 0.5f})}},
        ExtremeBoxes{"EdgeOfFloat", {Aabb{{-kMax, -kMax, -kMax}, {kMax, kMax, kMax}}}},
        ExtremeBoxes{"Infinite",
                     {Aabb{{-kInf, 0, 0}, {-kInf, 1, 1}}, Aabb{{0, 0, 0}, {kInf, kInf, kInf}}}},
        // What a parent and child each scaled 1e37 give: NaN corners.
        ExtremeBoxes{
            "NaN", {Aabb{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}, Aabb{{kNaN, 0, 0}, {1, 1, 1}}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Bvh, AnEmptyTreeFindsNothing) {
    Bvh bvh;
    bvh.Build({}, 2);
    EXPECT_TRUE(QueryAll(bvh, Aabb::Around({}, {100, 100, 100})).empty());
    float tMax = 10.0f;
    bvh.Raycast(BvhRay({}, Vector3::Forward()), tMax, [](int, float&) { FAIL(); });
}

}  // namespace
}  // namespace engine

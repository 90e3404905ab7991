/*
 * Builds a bounding-box tree over a set of items and keeps its boxes fitted as items move. Build
 * copies the boxes, then works through a stack of ranges of items_; ChooseSplit reorders each
 * range for two children or leaves it whole for MakeLeaf. Nodes refer to contiguous slots of
 * items_, and the slots hold the item indices. Refit depends on what Build recorded in itemLeaf_
 * and parents_ to climb from an item to the root, and both maintain area_, which is compared with
 * areaAtBuild_ to judge wear.
 */
#include "engine/physics/bvh.h"

#include <numeric>

#include "engine/platform/assert.h"

namespace engine {

namespace {

// The cost of visiting a node, in units of testing one item.
constexpr float kTraversalCost = 1.0f;

int LongestAxis(const Aabb& box) {
    const Vector3 d = box.max - box.min;
    if (d.x >= d.y && d.x >= d.z) {
        return 0;
    }
    return d.y >= d.z ? 1 : 2;
}

}  // namespace

void Bvh::Clear() {
    nodes_.clear();
    parents_.clear();
    items_.clear();
    itemLeaf_.clear();
    itemBounds_.clear();
    centroids_.clear();
    area_ = 0.0f;
    areaAtBuild_ = 0.0f;
}

void Bvh::Build(std::span<const Aabb> itemBounds, int maxLeafSize) {
    ENGINE_ASSERT(maxLeafSize >= 1, "a leaf holds at least one item");
    // The span must not view this tree's own boxes, because they are cleared before the copy
    // below.
    Clear();
    const int count = static_cast<int>(itemBounds.size());
    if (count == 0) {
        return;
    }
    itemBounds_.assign(itemBounds.begin(), itemBounds.end());
    centroids_.resize(count);
    for (int i = 0; i < count; ++i) {
        centroids_[i] = itemBounds_[i].Center();
    }
    items_.resize(count);
    std::iota(items_.begin(), items_.end(), 0);
    itemLeaf_.resize(count);
    // Every split leaves both sides non-empty, so count items give at most 2 * count - 1 nodes (7
    // for 4 items) and the arrays do not reallocate.
    nodes_.reserve(2 * count);
    parents_.reserve(2 * count);
    nodes_.push_back({});
    parents_.push_back(-1);

    std::vector<Range> work{{0, 0, count, 0}};
    while (!work.empty()) {
        const Range range = work.back();
        work.pop_back();
        Aabb bounds;
        for (int slot = range.first; slot < range.first + range.count; ++slot) {
            bounds.Grow(itemBounds_[items_[slot]]);
        }
        SetNodeBounds(range.node, bounds);
        const int leftCount = ChooseSplit(range, bounds, maxLeafSize);
        if (leftCount == 0) {
            MakeLeaf(range);
            continue;
        }
        // Siblings are added as a pair because only the left index is stored and the right child
        // is found at left + 1.
        const int left = static_cast<int>(nodes_.size());
        nodes_.push_back({});
        nodes_.push_back({});
        parents_.push_back(range.node);
        parents_.push_back(range.node);
        nodes_[range.node].leftOrFirst = left;
        nodes_[range.node].count = 0;
        work.push_back(
            {left + 1, range.first + leftCount, range.count - leftCount, range.depth + 1});
        work.push_back({left, range.first, leftCount, range.depth + 1});
    }

    area_ = 0.0f;
    for (int node = 0; node < static_cast<int>(nodes_.size()); ++node) {
        area_ += NodeBounds(node).HalfArea();
    }
    areaAtBuild_ = area_;
}

// Returns how many items of the range go to the left child after reordering
// them, or 0 when the range should stay a leaf.
int Bvh::ChooseSplit(const Range& range, const Aabb& bounds, int maxLeafSize) {
    if (range.count == 1) {
        return 0;
    }
    // Bins span the centroids rather than the full boxes, so large items do not stretch the range
    // and leave bins unused.
    Aabb centroidBounds;
    for (int slot = range.first; slot < range.first + range.count; ++slot) {
        centroidBounds.Grow(centroids_[items_[slot]]);
    }
    // This comes before the leaf size test, so from this depth on ranges are halved down to single
    // items. That bounds the depth, which the fixed traversal stacks rely on.
    if (range.depth >= kMedianDepth) {
        return SplitAtMedian(range, centroidBounds);
    }

    struct Bin {
        Aabb bounds;
        int count = 0;
    };
    // The starting cost is that of a leaf, one test per item, so a split has to beat it.
    float bestCost = static_cast<float>(range.count);
    int bestAxis = -1;
    int bestBin = 0;
    const float parentArea = bounds.HalfArea();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = centroidBounds.min[axis];
        const float extent = centroidBounds.max[axis] - low;
        // Skips an axis on which all centroids coincide, which would divide by zero below; the
        // negated form also rejects NaN.
        if (!(extent > 0.0f)) {
            continue;
        }
        const float scale = kBins / extent;
        Bin bins[kBins];
        for (int slot = range.first; slot < range.first + range.count; ++slot) {
            const int item = items_[slot];
            // With low 0 and extent 6 the scale is 2: a centroid at 2.9 falls in bin 5, and one at
            // 6 gives 12, which is clamped to the last bin, 11.
            const int bin =
                std::min(kBins - 1, static_cast<int>((centroids_[item][axis] - low) * scale));
            bins[bin].bounds.Grow(itemBounds_[item]);
            ++bins[bin].count;
        }
        float rightArea[kBins];
        int rightCount[kBins];
        Aabb sweep;
        int sweepCount = 0;
        // Sweeps from the right so that entry `bin` covers that bin and all after it. Entry 0
        // stays unset, as the left sweep reads from 1 up.
        for (int bin = kBins - 1; bin > 0; --bin) {
            sweep.Grow(bins[bin].bounds);
            sweepCount += bins[bin].count;
            rightArea[bin] = sweep.HalfArea();
            rightCount[bin] = sweepCount;
        }
        sweep = Aabb{};
        sweepCount = 0;
        for (int bin = 0; bin < kBins - 1; ++bin) {
            sweep.Grow(bins[bin].bounds);
            sweepCount += bins[bin].count;
            // A split with an empty side is skipped: a left count of 0 would be read as a leaf.
            if (sweepCount == 0 || rightCount[bin + 1] == 0) {
                continue;
            }
            // Each side's item count is weighted by its share of the parent's area. With parent
            // area 10 and 4 items on each side in areas 3 and 4, the cost is 1 + (12 + 16) / 10 =
            // 3.8, against 8 for a leaf. A parent of zero area gives NaN, which fails the
            // comparison, so no split is chosen.
            const float cost = kTraversalCost + (sweep.HalfArea() * sweepCount +
                                                 rightArea[bin + 1] * rightCount[bin + 1]) /
                                                    parentArea;
            if (cost < bestCost) {
                bestCost = cost;
                bestAxis = axis;
                bestBin = bin;
            }
        }
    }

    if (bestAxis < 0) {
        // Every item sits at one centroid, or splitting never beats a leaf.
        return range.count <= maxLeafSize ? 0 : SplitAtMedian(range, centroidBounds);
    }
    if (range.count <= maxLeafSize && static_cast<float>(range.count) <= bestCost) {
        return 0;
    }
    const float low = centroidBounds.min[bestAxis];
    // The bin formula must match the one used for counting, or items would land on a different
    // side from the one that was costed.
    const float scale = kBins / (centroidBounds.max[bestAxis] - low);
    const auto begin = items_.begin() + range.first;
    const auto middle = std::partition(begin, begin + range.count, [&](int item) {
        const int bin =
            std::min(kBins - 1, static_cast<int>((centroids_[item][bestAxis] - low) * scale));
        return bin <= bestBin;
    });
    return static_cast<int>(middle - begin);
}

// Splits by position, not by value, so it also works when all centroids are equal. The range needs
// at least two items; five go 2 left and 3 right.
int Bvh::SplitAtMedian(const Range& range, const Aabb& centroidBounds) {
    const int axis = LongestAxis(centroidBounds);
    const auto begin = items_.begin() + range.first;
    const int half = range.count / 2;
    std::nth_element(begin, begin + half, begin + range.count,
                     [&](int a, int b) { return centroids_[a][axis] < centroids_[b][axis]; });
    return half;
}

void Bvh::MakeLeaf(const Range& range) {
    nodes_[range.node].leftOrFirst = range.first;
    nodes_[range.node].count = range.count;
    for (int slot = range.first; slot < range.first + range.count; ++slot) {
        itemLeaf_[items_[slot]] = range.node;
    }
}

Aabb Bvh::NodeBounds(int node) const {
    return {nodes_[node].min, nodes_[node].max};
}

void Bvh::SetNodeBounds(int node, const Aabb& bounds) {
    nodes_[node].min = bounds.min;
    nodes_[node].max = bounds.max;
}

void Bvh::Refit(int item, const Aabb& bounds) {
    ENGINE_ASSERT(item >= 0 && item < ItemCount(), "refit of an item the tree does not hold");
    // The new box is stored first because the leaf is refitted from itemBounds_. Centroids and the
    // tree's structure stay as Build left them.
    itemBounds_[item] = bounds;
    for (int node = itemLeaf_[item]; node >= 0; node = parents_[node]) {
        const Node& n = nodes_[node];
        Aabb fitted;
        if (n.count > 0) {
            for (int slot = n.leftOrFirst; slot < n.leftOrFirst + n.count; ++slot) {
                fitted.Grow(itemBounds_[items_[slot]]);
            }
        } else {
            fitted = NodeBounds(n.leftOrFirst);
            fitted.Grow(NodeBounds(n.leftOrFirst + 1));
        }
        const Aabb previous = NodeBounds(node);
        // A parent's box depends only on its children's boxes, so once one comes out unchanged,
        // everything above it is already right.
        if (fitted == previous) {
            return;
        }
        // Adding the difference keeps the total current without summing all nodes again.
        area_ += fitted.HalfArea() - previous.HalfArea();
        SetNodeBounds(node, fitted);
    }
}

}  // namespace engine

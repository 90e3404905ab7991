/*
 * Turns a set of item boxes into a flat array of four-wide nodes and keeps those nodes' boxes
 * right when a single item moves. Build works in two stages: it splits ranges of item slots into a
 * temporary binary tree, then Fold walks that tree from the root and appends the final nodes, each
 * parent ahead of its children. While folding, every item's node and lane are recorded, and Refit
 * later starts from that record and climbs by parent index. The summed half areas of the nodes,
 * stored at build time and adjusted by Refit, let the caller tell when the tree has grown loose.
 */
#include "engine/physics/detail/bvh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

#include "engine/platform/assert.h"

namespace engine {

namespace {

// Cost of visiting one more node, in units of one item test: a leaf of n items costs n, so a split
// has to save more than this to pay.
constexpr float kTraversalCost = 1.0f;
constexpr int kBins = 12;
// Past this depth the binary build splits at the median, which adds at most
// 31 more levels and so keeps every tree within kMaxDepth.
constexpr int kMedianDepth = 32;

bool HasNaN(const Aabb& box) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isnan(box.min[axis]) || std::isnan(box.max[axis])) {
            return true;
        }
    }
    return false;
}

// A box with a NaN corner bounds nothing, and growing a node's box by it
// would drop the boxes grown before; it is kept as an empty box, met by
// no query.
Aabb Sanitized(const Aabb& box) {
    return HasNaN(box) ? Aabb{} : box;
}

// Ties go to the earlier axis. A NaN extent, as from infinity minus infinity, fails its
// comparisons, yet the result is still an axis from 0 to 2.
int LongestAxis(const Aabb& box) {
    const Vector3 d = box.max - box.min;
    if (d.x >= d.y && d.x >= d.z) {
        return 0;
    }
    return d.y >= d.z ? 1 : 2;
}

// The binned surface area heuristic over a range of items, building a
// two-child tree that Fold then turns into the four-child one.
class BinaryBuilder {
public:
    // Keeps only a view of the boxes, so they must outlive the builder. Slots and items differ:
    // items_ maps a slot to an item and gets reordered, while bounds_ and centroids_ stay indexed
    // by item.
    BinaryBuilder(std::span<const Aabb> bounds, int maxLeafSize)
        : bounds_(bounds), maxLeafSize_(maxLeafSize), items_(bounds.size()) {
        std::iota(items_.begin(), items_.end(), 0);
        centroids_.reserve(bounds.size());
        for (const Aabb& box : bounds) {
            centroids_.push_back(CentroidOf(box));
        }
    }

    // A run of slots in items_. Splitting permutes slots inside the run only, so ranges that are
    // already finished keep their items.
    struct Range {
        int first;
        int count;
        int depth;
    };

    // Reorders the range's items and returns how many go left, or 0 to keep
    // the range as one leaf.
    int Split(const Range& range, const Aabb& box) {
        if (range.count == 1) {
            return 0;
        }
        // Bins span the centroids, not the boxes, so one large box cannot stretch the bins and
        // crowd the other items into a few of them.
        Aabb centroidBounds;
        for (int slot = range.first; slot < range.first + range.count; ++slot) {
            centroidBounds.Grow(centroids_[items_[slot]]);
        }
        // From here on the leaf size is ignored: ranges are halved until one item is left, which
        // bounds the depth whatever the boxes look like.
        if (range.depth >= kMedianDepth) {
            return SplitAtMedian(range, centroidBounds);
        }
        // Starts at the cost of leaving the range as a leaf, so a cut is chosen only when it is
        // strictly cheaper than that.
        float bestCost = static_cast<float>(range.count);
        int bestAxis = -1;
        int bestBin = 0;
        const float parentArea = box.HalfArea();
        for (int axis = 0; axis < 3; ++axis) {
            const float low = centroidBounds.min[axis];
            const float extent = centroidBounds.max[axis] - low;
            // Written as a negation so that a NaN extent is skipped too. An infinite extent
            // passes, but it puts every item in bin 0, and the axis then offers no cut.
            if (!(extent > 0.0f)) {
                continue;
            }
            struct Bin {
                Aabb bounds;
                int count = 0;
            };
            Bin bins[kBins];
            for (int slot = range.first; slot < range.first + range.count; ++slot) {
                const int item = items_[slot];
                Bin& bin = bins[BinOf(centroids_[item][axis], low, extent)];
                bin.bounds.Grow(bounds_[item]);
                ++bin.count;
            }
            float rightArea[kBins];
            int rightCount[kBins];
            Aabb sweep;
            int sweepCount = 0;
            // Sweeps from the right first, so that the pass from the left can price each cut in
            // one step. Entry b covers bins b to the last; entry 0 is never filled, as the later
            // pass reads only bin + 1.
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
                // A cut with an empty side must not win: returning 0 would mean a leaf, and
                // returning the full count would leave the right child without items.
                if (sweepCount == 0 || rightCount[bin + 1] == 0) {
                    continue;
                }
                // The chance of meeting a child is taken as its area over the parent's. With
                // parent area 10 and two halves of area 3 holding 2 items each, the cost is 1 + (3
                // * 2 + 3 * 2) / 10 = 2.2, which beats a leaf of 4. When the boxes have no area, 0
                // / 0 gives NaN, which fails the test below, so the cut is not taken.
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
            return range.count <= maxLeafSize_ ? 0 : SplitAtMedian(range, centroidBounds);
        }
        if (range.count <= maxLeafSize_ && static_cast<float>(range.count) <= bestCost) {
            return 0;
        }
        // Must be the same low and extent as in the binning above: each item then falls in the bin
        // it was counted in, and both sides are sure to hold an item.
        const float low = centroidBounds.min[bestAxis];
        const float extent = centroidBounds.max[bestAxis] - low;
        const auto begin = items_.begin() + range.first;
        const auto middle = std::partition(begin, begin + range.count, [&](int item) {
            return BinOf(centroids_[item][bestAxis], low, extent) <= bestBin;
        });
        return static_cast<int>(middle - begin);
    }

    int Item(int slot) const { return items_[slot]; }

private:
    // Halves before adding, so boxes near the largest float do not overflow,
    // and a NaN becomes 0: the median split's ordering needs comparable keys.
    static Vector3 CentroidOf(const Aabb& box) {
        Vector3 centroid = box.min * 0.5f + box.max * 0.5f;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::isnan(centroid[axis])) {
                centroid[axis] = 0.0f;
            }
        }
        return centroid;
    }

    // Infinite centroids or extents give an infinite or NaN position; those
    // land in an end bin, never outside the array.
    static int BinOf(float value, float low, float extent) {
        // With low 2 and extent 6 the scale is 2: a centroid at 5 lands in bin 6, and one at 8
        // gives 12, which is held to bin 11.
        const float position = (value - low) * (kBins / extent);
        if (!(position >= 0.0f)) {
            return 0;
        }
        // Compares as floats before converting, because casting an infinite or too large float to
        // int is undefined.
        return position < static_cast<float>(kBins - 1) ? static_cast<int>(position) : kBins - 1;
    }

    // Needs at least two items, so that both halves get one: 5 items split into 2 and 3. It
    // divides by count, not position, so it makes progress even when all centroids coincide.
    // nth_element only separates the halves, which is cheaper than a full sort.
    int SplitAtMedian(const Range& range, const Aabb& centroidBounds) {
        const int axis = LongestAxis(centroidBounds);
        const auto begin = items_.begin() + range.first;
        const int half = range.count / 2;
        std::nth_element(begin, begin + half, begin + range.count,
                         [&](int a, int b) { return centroids_[a][axis] < centroids_[b][axis]; });
        return half;
    }

    std::span<const Aabb> bounds_;
    int maxLeafSize_;
    std::vector<int> items_;
    std::vector<Vector3> centroids_;
};

}  // namespace

// A node of the temporary tree, which lives only during Build. Children are indices into the same
// vector, since pointers would not survive its growth.
struct Bvh::Binary {
    Aabb bounds;
    int left = -1;  // a leaf when negative
    int right = -1;
    std::vector<int> items;  // a leaf's
    int itemCount = 0;       // in the whole subtree
};

void Bvh::Clear() {
    nodes_.clear();
    itemNode_.clear();
    itemLane_.clear();
    area_ = 0.0f;
    areaAtBuild_ = 0.0f;
}

void Bvh::Build(std::span<const Aabb> givenBounds, int maxLeafSize) {
    // Fold can open a leaf only if its items fit in one node; a bigger leaf would be handed down
    // unopened without end.
    ENGINE_ASSERT(maxLeafSize >= 1 && maxLeafSize <= kWidth, "a leaf holds one to four items");
    Clear();
    const int count = static_cast<int>(givenBounds.size());
    if (count == 0) {
        return;
    }
    std::vector<Aabb> sanitized;
    std::span<const Aabb> itemBounds = givenBounds;
    // Copies the boxes only when one needs replacing. The copy keeps the order, so item indices
    // still match, and it is declared outside this block because the builder goes on viewing it.
    if (std::any_of(givenBounds.begin(), givenBounds.end(), HasNaN)) {
        sanitized.reserve(givenBounds.size());
        std::transform(givenBounds.begin(), givenBounds.end(), std::back_inserter(sanitized),
                       Sanitized);
        itemBounds = sanitized;
    }
    itemNode_.resize(count);
    itemLane_.resize(count);

    BinaryBuilder builder(itemBounds, maxLeafSize);
    std::vector<Binary> binary(1);
    struct Work {
        int node;
        BinaryBuilder::Range range;
    };
    std::vector<Work> work{{0, {0, count, 0}}};
    while (!work.empty()) {
        // Taken by value, since the pushes below may move the vector's storage while the range is
        // still in use.
        const Work next = work.back();
        work.pop_back();
        const BinaryBuilder::Range& range = next.range;
        Aabb box;
        for (int slot = range.first; slot < range.first + range.count; ++slot) {
            box.Grow(itemBounds[builder.Item(slot)]);
        }
        binary[next.node].bounds = box;
        binary[next.node].itemCount = range.count;
        const int leftCount = builder.Split(range, box);
        if (leftCount == 0) {
            for (int slot = range.first; slot < range.first + range.count; ++slot) {
                binary[next.node].items.push_back(builder.Item(slot));
            }
            continue;
        }
        const int left = static_cast<int>(binary.size());
        // Growing may move every node, so the code indexes binary afresh and holds no reference
        // across this line.
        binary.resize(binary.size() + 2);
        binary[next.node].left = left;
        binary[next.node].right = left + 1;
        work.push_back(
            {left + 1, {range.first + leftCount, range.count - leftCount, range.depth + 1}});
        work.push_back({left, {range.first, leftCount, range.depth + 1}});
    }

    // Each folded node uses up at least one binary node, so this is room enough for all of them.
    nodes_.reserve(binary.size());
    // The root lands at index 0, where the walks begin, and its parent of -1 is what ends the
    // climb in Refit.
    Fold(binary, itemBounds, {{0, -1, -1}}, -1, 0);
    area_ = 0.0f;
    for (int node = 0; node < NodeCount(); ++node) {
        area_ += NodeBounds(node).HalfArea();
    }
    // The baseline for IsDegraded: a tree built with area 50 counts as degraded once refits push
    // the sum past about 100.
    areaAtBuild_ = area_;
}

void Bvh::CollectItems(const std::vector<Binary>& binary, int binaryNode,
                       std::vector<FoldLane>& lanes) {
    const Binary& b = binary[binaryNode];
    if (b.left < 0) {
        for (const int item : b.items) {
            lanes.push_back({-1, item, -1});
        }
        return;
    }
    CollectItems(binary, b.left, lanes);
    CollectItems(binary, b.right, lanes);
}

// Makes the four-child node for the lanes given, at first one binary node:
// lanes are opened, largest first, while their items or grandchildren still
// fit in four lanes. Two small subtrees left side by side then share one
// child node holding all their items, which frees a lane for more opening
// and spares the walk a level.
int Bvh::Fold(const std::vector<Binary>& binary, std::span<const Aabb> itemBounds,
              std::vector<FoldLane> lanes, int parent, int lane) {
    // Only an unpaired subtree may be merged. An item's lane has binaryNode -1, so the lambdas
    // below must not be called on it.
    const auto mergeable = [&](const FoldLane& l) { return l.item < 0 && l.partner < 0; };
    const auto itemCount = [&](const FoldLane& l) { return binary[l.binaryNode].itemCount; };
    const auto openedWidth = [&](const FoldLane& l) {
        const Binary& b = binary[l.binaryNode];
        return b.left >= 0 ? 2 : static_cast<int>(b.items.size());
    };
    // Ends because each opening uses up a binary node and each merge removes a lane.
    while (true) {
        int best = -1;
        for (int i = 0; i < static_cast<int>(lanes.size()); ++i) {
            const FoldLane& l = lanes[i];
            // The width counts the lane that opening removes: with 3 lanes, an inner node makes 3
            // - 1 + 2 = 4 and fits, while a leaf of 3 items makes 5 and does not.
            if (l.item >= 0 || l.partner >= 0 ||
                static_cast<int>(lanes.size()) - 1 + openedWidth(l) > kWidth) {
                continue;
            }
            if (best < 0 || binary[l.binaryNode].bounds.HalfArea() >
                                binary[lanes[best].binaryNode].bounds.HalfArea()) {
                best = i;
            }
        }
        if (best >= 0) {
            const Binary& opened = binary[lanes[best].binaryNode];
            lanes.erase(lanes.begin() + best);
            if (opened.left >= 0) {
                lanes.push_back({opened.left, -1, -1});
                lanes.push_back({opened.right, -1, -1});
            } else {
                for (const int item : opened.items) {
                    lanes.push_back({-1, item, -1});
                }
            }
            continue;
        }
        // Reached only when nothing more can be opened. One pair is merged at a time, then opening
        // is tried again: lanes of 2, 2, 5 and 6 items become 4, 5 and 6, and the freed lane lets
        // an inner node open.
        bool merged = false;
        for (int i = 0; i < static_cast<int>(lanes.size()) && !merged; ++i) {
            for (int j = i + 1; j < static_cast<int>(lanes.size()) && !merged; ++j) {
                if (mergeable(lanes[i]) && mergeable(lanes[j]) &&
                    itemCount(lanes[i]) + itemCount(lanes[j]) <= kWidth) {
                    lanes[i].partner = lanes[j].binaryNode;
                    lanes.erase(lanes.begin() + j);
                    merged = true;
                }
            }
        }
        if (!merged) {
            break;
        }
    }

    // Appended before its children, and used by index because the recursion below appends more
    // nodes.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    nodes_[index].parent = parent;
    nodes_[index].laneInParent = lane;
    nodes_[index].childCount = static_cast<int>(lanes.size());
    for (int i = 0; i < static_cast<int>(lanes.size()); ++i) {
        const FoldLane& l = lanes[i];
        if (l.item >= 0) {
            // Complementing keeps item 0 apart from node 0: item 0 is stored as -1 and item 5 as
            // -6, so the sign alone tells the two kinds apart.
            nodes_[index].child[i] = ~l.item;
            itemNode_[l.item] = index;
            itemLane_[l.item] = static_cast<std::int8_t>(i);
            SetLane(index, i, itemBounds[l.item]);
            continue;
        }
        std::vector<FoldLane> childLanes;
        // A merged pair holds at most four items, so the child gets them all as item lanes and has
        // nothing left to open.
        if (l.partner >= 0) {
            for (const int subtree : {l.binaryNode, l.partner}) {
                CollectItems(binary, subtree, childLanes);
            }
        } else {
            childLanes.push_back(l);
        }
        const int child = Fold(binary, itemBounds, std::move(childLanes), index, i);
        nodes_[index].child[i] = child;
        // The child's lanes are complete once Fold returns, so its box can be read from them.
        SetLane(index, i, NodeBounds(child));
    }
    return index;
}

// Writes one lane only; the total area and the boxes higher up are left to the caller.
void Bvh::SetLane(int node, int lane, const Aabb& bounds) {
    Node& n = nodes_[node];
    for (int axis = 0; axis < 3; ++axis) {
        n.planes[axis][lane] = bounds.min[axis];
        n.planes[axis + 3][lane] = bounds.max[axis];
    }
}

// A node does not store its own box, so it is rebuilt from the lanes in use; lanes past childCount
// hold no child and must stay out.
Aabb Bvh::NodeBounds(int node) const {
    const Node& n = nodes_[node];
    Aabb box;
    for (int i = 0; i < n.childCount; ++i) {
        box.Grow(Aabb{{n.planes[0][i], n.planes[1][i], n.planes[2][i]},
                      {n.planes[3][i], n.planes[4][i], n.planes[5][i]}});
    }
    return box;
}

void Bvh::Refit(int item, const Aabb& bounds) {
    ENGINE_ASSERT(item >= 0 && item < ItemCount(), "refit of an item the tree does not hold");
    int node = itemNode_[item];
    int lane = itemLane_[item];
    // Treated as in Build: a NaN box takes the item out of every query until a later refit gives
    // it a usable box.
    Aabb laneBounds = Sanitized(bounds);
    while (node >= 0) {
        const Aabb before = NodeBounds(node);
        SetLane(node, lane, laneBounds);
        const Aabb after = NodeBounds(node);
        // Ancestors depend on this node only through its box, so an item moving inside an
        // unchanged box stops the climb here, with its own lane already updated. As the box is
        // recomputed from all lanes, it can shrink as well as grow.
        if (after == before) {
            return;
        }
        area_ += after.HalfArea() - before.HalfArea();
        // Read before node is overwritten, since the lane belongs to the node being left.
        lane = nodes_[node].laneInParent;
        node = nodes_[node].parent;
        laneBounds = after;
    }
}

}  // namespace engine

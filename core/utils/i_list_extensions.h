#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/random_generator.h"

namespace Norvale::Core::Runtime::Utils {

// Helpers for any list with size(), operator[] and push_back (std::vector,
// std::deque, ...). An absent list is a null pointer. The operations that
// need a list throw std::invalid_argument when given none; all randomness
// comes from the engine's shared generator.
class IListExtensions {
public:
    IListExtensions() = delete;

    // Uniform in-place shuffle; lists of fewer than two elements draw nothing.
    template <typename List>
    static void Shuffle(List& ts) {
        const int count = static_cast<int>(ts.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = engine::Random::Range(i, count);
            using std::swap;
            swap(ts[i], ts[j]);
        }
    }

    // Picks at random until `selectCondition` holds or `randomCountMax` picks
    // are made (at least one), and returns the last pick either way. The
    // default value for an absent or empty list.
    template <typename List, typename Predicate>
    static typename List::value_type GetRandomItemInList(const List* itemList, int randomCountMax,
                                                         Predicate&& selectCondition) {
        if (IsNullOrEmpty(itemList)) {
            return {};
        }
        const int count = static_cast<int>(itemList->size());
        int picks = 0;
        const typename List::value_type* picked = nullptr;
        do {
            picked = &(*itemList)[engine::Random::Range(0, count)];
            ++picks;
        } while (!selectCondition(*picked) && picks < randomCountMax);
        return *picked;
    }

    // Appends every element of `addedList`, duplicates included.
    template <typename List, typename Added>
    static void AddRangeNoDuplicate(List* itemList, const Added* addedList) {
        RequireList(itemList, "itemList");
        RequireList(addedList, "addedList");
        // Counted up front and read by index so that a list appended to itself
        // is doubled rather than walked while it grows.
        const std::size_t count = addedList->size();
        for (std::size_t i = 0; i < count; ++i) {
            itemList->push_back((*addedList)[i]);
        }
    }

    // Appends each element of `addedList` that `itemList` does not hold yet,
    // counting the ones this call has already appended.
    template <typename List, typename Added>
    static void AddRangeNoDuplicate2(List* itemList, const Added* addedList) {
        RequireList(itemList, "itemList");
        RequireList(addedList, "addedList");
        const std::size_t count = addedList->size();
        for (std::size_t i = 0; i < count; ++i) {
            if (std::find(itemList->begin(), itemList->end(), (*addedList)[i]) == itemList->end()) {
                itemList->push_back((*addedList)[i]);
            }
        }
    }

    // A bounded history: when `isAddList` is set, drops the oldest value once
    // the list holds `maximumListCount` or more, then appends `value`. An absent
    // list stores nothing. A maximum below 1 on an empty list throws
    // std::out_of_range, as there is no oldest value to drop.
    static void AddValueToList(std::vector<int>* itemList, int maximumListCount, bool isAddList,
                               int value);

    // Whether `list` is absent or holds nothing.
    template <typename List>
    static bool IsNullOrEmpty(const List* list) {
        return list == nullptr || list->size() == 0;
    }

private:
    template <typename List>
    static void RequireList(const List* list, const char* name) {
        if (list == nullptr) {
            throw std::invalid_argument(std::string("IListExtensions: ") + name + " is null");
        }
    }
};

}  // namespace Norvale::Core::Runtime::Utils

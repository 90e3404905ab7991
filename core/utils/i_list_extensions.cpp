/*
 * Keeps a bounded list of integers, oldest at the front.
 */
#include "core/utils/i_list_extensions.h"

namespace Norvale::Core::Runtime::Utils {

void IListExtensions::AddValueToList(std::vector<int>* itemList, int maximumListCount,
                                     bool isAddList, int value) {
    if (!isAddList || itemList == nullptr) {
        return;
    }
    if (static_cast<int>(itemList->size()) >= maximumListCount) {
        if (itemList->empty()) {
            throw std::out_of_range("IListExtensions.AddValueToList: no value to remove");
        }
        // Drops just one value, so a list of 5 with a maximum of 3 stays at 5 after the append.
        itemList->erase(itemList->begin());
    }
    itemList->push_back(value);
}

}  // namespace Norvale::Core::Runtime::Utils

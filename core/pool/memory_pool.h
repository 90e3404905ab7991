#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/pool/i_poolable.h"
#include "core/pool/reentrant_spin_lock.h"

namespace Norvale::Core::Runtime::Pool {

// Recycles plain objects: Get hands out an idle one (newest first) or a new
// one, Free resets an object and keeps it for the next Get. Both may be called
// from any thread. The pool does not track what is out, so each object must
// be freed exactly once; an object freed twice would be handed out twice.
template <class T>
requires std::derived_from<T, IPoolable> && std::default_initializable<T>
class MemoryPool {
public:
    // Makes maxCount objects up front so the first maxCount Gets allocate
    // nothing; the pool itself has no upper bound. Not locked: finish
    // constructing the pool before sharing it between threads.
    explicit MemoryPool(int maxCount) {
        if (maxCount <= 0) {
            return;
        }
        items_.reserve(static_cast<std::size_t>(maxCount));
        for (int i = 0; i < maxCount; ++i) {
            items_.push_back(std::make_shared<T>());
        }
    }

    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A new object made here joins the pool only once it is freed.
    std::shared_ptr<T> Get() {
        std::lock_guard lock(sync_);
        if (items_.empty()) {
            return std::make_shared<T>();
        }
        std::shared_ptr<T> item = std::move(items_.back());
        items_.pop_back();
        return item;
    }

    // Resets under the lock, so Reset must not wait on another thread that
    // uses this pool. A Reset that throws leaves the item out of the pool and
    // the exception reaches the caller.
    void Free(std::shared_ptr<T> item) {
        if (!item) {
            throw std::invalid_argument("MemoryPool::Free needs an object, not null");
        }
        std::lock_guard lock(sync_);
        item->Reset();
        items_.push_back(std::move(item));
    }

private:
    std::vector<std::shared_ptr<T>> items_;
    // Re-entrant so a Reset may itself take from or give to the same pool.
    ReentrantSpinLock sync_;
};

}  // namespace Norvale::Core::Runtime::Pool

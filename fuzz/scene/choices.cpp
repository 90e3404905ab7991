/*
 * Reduces seeded draws to a range; counts below two consume none.
 */
#include "fuzz/scene/choices.h"

namespace engine::fuzz {

int Choices::Below(int count) {
    if (count <= 1) {
        return 0;
    }
    return static_cast<int>(random_() % static_cast<std::uint64_t>(count));
}

}  // namespace engine::fuzz

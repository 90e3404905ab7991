#include "fuzz/scene/choices.h"

namespace engine::fuzz {

int Choices::Below(int count) {
    if (count <= 1) {
        return 0;
    }
    if (!fromBytes_) {
        return static_cast<int>(random_() % static_cast<std::uint64_t>(count));
    }
    // As few bytes as the choice needs, so each byte of the input keeps
    // steering the same decision while the fuzzer mutates the others.
    const int width = count <= 0x100 ? 1 : count <= 0x10000 ? 2 : 4;
    std::uint32_t value = 0;
    for (int i = 0; i < width && !bytes_.empty(); ++i) {
        value = (value << 8) | bytes_.front();
        bytes_ = bytes_.subspan(1);
    }
    return static_cast<int>(value % static_cast<std::uint32_t>(count));
}

}  // namespace engine::fuzz

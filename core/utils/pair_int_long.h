#pragma once

#include <cstdint>

#include "core/utils/pair.h"

namespace Norvale::Core::Runtime::Utils {

// A pair of an int key and a 64-bit value, as records of ids and amounts
// store them.
class PairIntLong : public Pair<int, std::int64_t> {
public:
    using Pair<int, std::int64_t>::Pair;
    PairIntLong() = default;
};

}  // namespace Norvale::Core::Runtime::Utils

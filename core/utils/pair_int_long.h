/*
 * Names the pair of int key and 64-bit value, adding no state or behaviour.
 */
#pragma once

#include <cstdint>

#include "core/utils/pair.h"

namespace Norvale::Core::Runtime::Utils {

class PairIntLong : public Pair<int, std::int64_t> {
public:
    using Pair<int, std::int64_t>::Pair;
    PairIntLong() = default;
};

}  // namespace Norvale::Core::Runtime::Utils

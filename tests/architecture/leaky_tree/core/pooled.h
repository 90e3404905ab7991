#pragma once

#  include <engine/scene/detail/life_block.h>
#include "core/detailed/counter.h"

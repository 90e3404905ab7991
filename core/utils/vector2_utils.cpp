/*
 * Holds the single definition of the zero vector the class declares.
 */
#include "core/utils/vector2_utils.h"

namespace Norvale::Core::Runtime::Utils {

const engine::Vector2 Vector2Utils::Zero(0.0f, 0.0f);

}  // namespace Norvale::Core::Runtime::Utils

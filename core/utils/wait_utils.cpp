/*
 * Gives the shared wait values of WaitUtils their storage and their durations. The timed ones are
 * built from a literal number of seconds; the end-of-frame one takes no argument. No definition
 * depends on another, so their order carries no meaning, but each must match a declaration in the
 * class by name and type.
 */
#include "core/utils/wait_utils.h"

namespace Norvale::Core::Runtime::Utils {

// Constant expressions, so every wait is in place before any code runs.
const engine::WaitForEndOfFrame WaitUtils::WaitForFrame{};
// Zero seconds is still a WaitForSeconds, a different type from the end-of-frame wait above, so
// code that looks at the type can tell the two apart.
const engine::WaitForSeconds WaitUtils::Wait0Sec{0.0f};
const engine::WaitForSeconds WaitUtils::Wait0p001Sec{0.001f};
const engine::WaitForSeconds WaitUtils::Wait0p005Sec{0.005f};
const engine::WaitForSeconds WaitUtils::Wait0p01Sec{0.01f};
const engine::WaitForSeconds WaitUtils::Wait0p02Sec{0.02f};
const engine::WaitForSeconds WaitUtils::Wait0p015Sec{0.015f};
const engine::WaitForSeconds WaitUtils::Wait0p03Sec{0.03f};
const engine::WaitForSeconds WaitUtils::Wait0p05Sec{0.05f};
const engine::WaitForSeconds WaitUtils::Wait0p1Sec{0.1f};
const engine::WaitForSeconds WaitUtils::Wait0p12Sec{0.12f};
const engine::WaitForSeconds WaitUtils::Wait0p15Sec{0.15f};
const engine::WaitForSeconds WaitUtils::Wait0p2Sec{0.2f};
const engine::WaitForSeconds WaitUtils::Wait0p25Secs{0.25f};
const engine::WaitForSeconds WaitUtils::Wait0p3Sec{0.3f};
const engine::WaitForSeconds WaitUtils::Wait0p35Sec{0.35f};
const engine::WaitForSeconds WaitUtils::Wait0p4Sec{0.4f};
const engine::WaitForSeconds WaitUtils::Wait0p5Sec{0.5f};
const engine::WaitForSeconds WaitUtils::Wait0p55Sec{0.55f};
const engine::WaitForSeconds WaitUtils::Wait0p6Sec{0.6f};
// Two thirds of a second, rounded to three decimals. Going by the name would give 0.66 s, which is
// 7 ms short.
const engine::WaitForSeconds WaitUtils::Wait0p66Sec{0.667f};
const engine::WaitForSeconds WaitUtils::Wait0p7Sec{0.7f};
const engine::WaitForSeconds WaitUtils::Wait0p8Sec{0.8f};
const engine::WaitForSeconds WaitUtils::Wait0p9Sec{0.9f};
const engine::WaitForSeconds WaitUtils::Wait1Sec{1.0f};
const engine::WaitForSeconds WaitUtils::Wait1p1Sec{1.1f};
const engine::WaitForSeconds WaitUtils::Wait1p2Sec{1.2f};
// The value is finer than the name: 1.333 s is 33 ms more than 1.3 s.
const engine::WaitForSeconds WaitUtils::Wait1p3Sec{1.333f};
const engine::WaitForSeconds WaitUtils::Wait1p4Sec{1.4f};
const engine::WaitForSeconds WaitUtils::Wait1p5Sec{1.5f};
// Here the name carries all three decimals, unlike Wait1p3Sec.
const engine::WaitForSeconds WaitUtils::Wait1p533Sec{1.533f};
const engine::WaitForSeconds WaitUtils::Wait1p6Sec{1.6f};
const engine::WaitForSeconds WaitUtils::Wait1p7Sec{1.7f};
const engine::WaitForSeconds WaitUtils::Wait1p8Sec{1.8f};
const engine::WaitForSeconds WaitUtils::Wait1p9Sec{1.9f};
const engine::WaitForSeconds WaitUtils::Wait2Secs{2.0f};
const engine::WaitForSeconds WaitUtils::Wait3Secs{3.0f};
const engine::WaitForSeconds WaitUtils::Wait3p5Secs{3.5f};
const engine::WaitForSeconds WaitUtils::Wait4Secs{4.0f};
const engine::WaitForSeconds WaitUtils::Wait4p1Sec{4.1f};
const engine::WaitForSeconds WaitUtils::Wait4p65Secs{4.65f};
const engine::WaitForSeconds WaitUtils::Wait5Secs{5.0f};
const engine::WaitForSeconds WaitUtils::Wait8Secs{8.0f};
// The only timed wait whose name leaves out the duration. Ten of these in a row make 0.8 s.
const engine::WaitForSeconds WaitUtils::Text{0.08f};

}  // namespace Norvale::Core::Runtime::Utils

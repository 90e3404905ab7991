/*
 * Stores the signed span from start to end once, so 10 to 4 keeps -6 and falls.
 */
#include "core/process/interpolate_process.h"

namespace Norvale::Core::Runtime::Process {

InterpolateProcess::InterpolateProcess(float duration, float startValue, float endValue)
    : TimedProcess(duration), startValue_(startValue), difference_(endValue - startValue) {}

}  // namespace Norvale::Core::Runtime::Process

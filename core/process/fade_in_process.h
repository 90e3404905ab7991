#pragma once

#include <memory>

#include "core/process/alpha_fade_process.h"
#include "core/process/i_color_target.h"

namespace Norvale::Core::Runtime::Process {

// Fades a graphic's alpha, by default from opaque to clear. Only the alpha is written; red, green
// and blue stay as the graphic has them. Pass alphas as floats: a double or int argument is
// ambiguous between the float and bool forms.
class FadeInProcess : public AlphaFadeProcess {
public:
    // Over `duration` seconds, between the default alphas.
    FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic);
    // From the graphic's alpha now when `fromCurrentAlpha`, else the default
    // start, to the default end.
    FadeInProcess(float duration, const std::shared_ptr<IColorTarget>& graphic,
                  bool fromCurrentAlpha);
    // From the default start to `endAlpha`.
    FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic, float endAlpha);
    // From `startAlpha` to `endAlpha`.
    FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic, float startAlpha,
                  float endAlpha);
    // To `endAlpha`, from the graphic's alpha now when `fromCurrentAlpha`.
    FadeInProcess(float duration, const std::shared_ptr<IColorTarget>& graphic, float endAlpha,
                  bool fromCurrentAlpha);
};

}  // namespace Norvale::Core::Runtime::Process

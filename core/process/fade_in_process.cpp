/*
 * Every constructor funnels into the one taking both alphas, filling in whichever end the caller
 * left out, so the base class is initialised in one place.
 */
#include "core/process/fade_in_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

namespace {

constexpr float kDefaultStartAlpha = 1.0f;
constexpr float kDefaultEndAlpha = 0.0f;

}  // namespace

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic)
    : FadeInProcess(duration, std::move(graphic), kDefaultStartAlpha, kDefaultEndAlpha) {}

// The graphic is copied, not moved: StartAlpha reads it in the same argument list, whose
// evaluation order is unspecified, so a move could empty it first.
FadeInProcess::FadeInProcess(float duration, const std::shared_ptr<IColorTarget>& graphic,
                             bool fromCurrentAlpha)
    : FadeInProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha, kDefaultStartAlpha),
                    kDefaultEndAlpha) {}

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic, float endAlpha)
    : FadeInProcess(duration, std::move(graphic), kDefaultStartAlpha, endAlpha) {}

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                             float startAlpha, float endAlpha)
    : AlphaFadeProcess(duration, std::move(graphic), startAlpha, endAlpha) {}

// The last argument's type picks the form: for a graphic at alpha 0.8, (0.25f, true) fades 0.8 to
// 0.25, while (0.25f, 1.0f) fades 0.25 to 1.
FadeInProcess::FadeInProcess(float duration, const std::shared_ptr<IColorTarget>& graphic,
                             float endAlpha, bool fromCurrentAlpha)
    : FadeInProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha, kDefaultStartAlpha),
                    endAlpha) {}

}  // namespace Norvale::Core::Runtime::Process

#include "core/process/fade_out_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

namespace {

constexpr float kDefaultStartAlpha = 0.0f;
constexpr float kDefaultEndAlpha = 1.0f;

}  // namespace

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic)
    : FadeOutProcess(duration, std::move(graphic), kDefaultStartAlpha, kDefaultEndAlpha) {}

FadeOutProcess::FadeOutProcess(float duration, const std::shared_ptr<IColorTarget>& graphic,
                               bool fromCurrentAlpha)
    : FadeOutProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha, kDefaultStartAlpha),
                     kDefaultEndAlpha) {}

// A lone float sets the end: 0.6 fades from 0 to 0.6, not from 0.6 to 1.
FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                               float endAlpha)
    : FadeOutProcess(duration, std::move(graphic), kDefaultStartAlpha, endAlpha) {}

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                               float startAlpha, float endAlpha)
    : AlphaFadeProcess(duration, std::move(graphic), startAlpha, endAlpha) {}

FadeOutProcess::FadeOutProcess(float duration, const std::shared_ptr<IColorTarget>& graphic,
                               float endAlpha, bool fromCurrentAlpha)
    : FadeOutProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha, kDefaultStartAlpha),
                     endAlpha) {}

}  // namespace Norvale::Core::Runtime::Process

#include "core/process/fade_in_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

namespace {

constexpr float kDefaultStartAlpha = 1.0f;
constexpr float kDefaultEndAlpha = 0.0f;

// The alpha is read once, when the process is built. A graphic that is
// already gone has none; the fade then starts from the default and cancels
// in its first update.
float StartAlpha(const std::shared_ptr<IColorTarget>& graphic, bool fromCurrentAlpha) {
    return fromCurrentAlpha && Exists(graphic) ? graphic->GetColor().a : kDefaultStartAlpha;
}

}  // namespace

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic)
    : FadeInProcess(duration, std::move(graphic), kDefaultStartAlpha, kDefaultEndAlpha) {}

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                             bool fromCurrentAlpha)
    : FadeInProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), kDefaultEndAlpha) {}

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic, float endAlpha)
    : FadeInProcess(duration, std::move(graphic), kDefaultStartAlpha, endAlpha) {}

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                             float startAlpha, float endAlpha)
    : InterpolateProcess(duration, startAlpha, endAlpha), graphic_(std::move(graphic)) {}

FadeInProcess::FadeInProcess(float duration, std::shared_ptr<IColorTarget> graphic, float endAlpha,
                             bool fromCurrentAlpha)
    : FadeInProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), endAlpha) {}

void FadeInProcess::TimeUpdated() {
    if (!Exists(graphic_)) {
        Cancel();
        return;
    }
    engine::Color color = graphic_->GetColor();
    color.a = CurrentValue();
    graphic_->SetColor(color);
}

}  // namespace Norvale::Core::Runtime::Process

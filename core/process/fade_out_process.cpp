#include "core/process/fade_out_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

namespace {

constexpr float kDefaultStartAlpha = 0.0f;
constexpr float kDefaultEndAlpha = 1.0f;

// The alpha is read once, when the process is built. A graphic that is
// already gone has none; the fade then starts from the default and cancels
// in its first update.
float StartAlpha(const std::shared_ptr<IColorTarget>& graphic, bool fromCurrentAlpha) {
    return fromCurrentAlpha && Exists(graphic) ? graphic->GetColor().a : kDefaultStartAlpha;
}

}  // namespace

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic)
    : FadeOutProcess(duration, std::move(graphic), kDefaultStartAlpha, kDefaultEndAlpha) {}

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                               bool fromCurrentAlpha)
    : FadeOutProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), kDefaultEndAlpha) {}

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                               float endAlpha)
    : FadeOutProcess(duration, std::move(graphic), kDefaultStartAlpha, endAlpha) {}

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                               float startAlpha, float endAlpha)
    : InterpolateProcess(duration, startAlpha, endAlpha), graphic_(std::move(graphic)) {}

FadeOutProcess::FadeOutProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                               float endAlpha, bool fromCurrentAlpha)
    : FadeOutProcess(duration, graphic, StartAlpha(graphic, fromCurrentAlpha), endAlpha) {}

void FadeOutProcess::TimeUpdated() {
    if (!Exists(graphic_)) {
        Cancel();
        return;
    }
    engine::Color color = graphic_->GetColor();
    color.a = CurrentValue();
    graphic_->SetColor(color);
}

}  // namespace Norvale::Core::Runtime::Process

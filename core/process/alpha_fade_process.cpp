/*
 * Fades a graphic by replacing only the alpha of its colour at each time update, using the value
 * the base class interpolates.
 */
#include "core/process/alpha_fade_process.h"

#include <utility>

namespace Norvale::Core::Runtime::Process {

AlphaFadeProcess::AlphaFadeProcess(float duration, std::shared_ptr<IColorTarget> graphic,
                                   float startAlpha, float endAlpha)
    : InterpolateProcess(duration, startAlpha, endAlpha), graphic_(std::move(graphic)) {}

float AlphaFadeProcess::StartAlpha(const std::shared_ptr<IColorTarget>& graphic,
                                   bool fromCurrentAlpha, float defaultAlpha) {
    // With a current alpha of 0.4 and a default of 1, the flag decides between starting at 0.4 and
    // at 1.
    return fromCurrentAlpha && Exists(graphic) ? graphic->GetColor().a : defaultAlpha;
}

void AlphaFadeProcess::TimeUpdated() {
    if (!Exists(graphic_)) {
        Cancel();
        return;
    }
    // Read afresh at each update, so a colour change made elsewhere during the fade is kept.
    engine::Color color = graphic_->GetColor();
    color.a = CurrentValue();
    graphic_->SetColor(color);
}

}  // namespace Norvale::Core::Runtime::Process

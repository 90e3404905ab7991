#pragma once

#include <memory>

#include "core/process/i_color_target.h"
#include "core/process/interpolate_process.h"

namespace Norvale::Core::Runtime::Process {

// Writes the interpolated value into a graphic's alpha; red, green and blue
// stay as the graphic has them. The fade kinds differ only in their default
// alphas.
class AlphaFadeProcess : public InterpolateProcess {
public:
    // Cancels once the graphic is gone.
    void TimeUpdated() override;

protected:
    // Fades `graphic` from `startAlpha` to `endAlpha` over `duration` seconds.
    AlphaFadeProcess(float duration, std::shared_ptr<IColorTarget> graphic, float startAlpha,
                     float endAlpha);

    // The alpha is read once, when the process is built. A graphic that is
    // already gone has none; the fade then starts from the default and
    // cancels in its first update.
    static float StartAlpha(const std::shared_ptr<IColorTarget>& graphic, bool fromCurrentAlpha,
                            float defaultAlpha);

private:
    std::shared_ptr<IColorTarget> graphic_;
};

}  // namespace Norvale::Core::Runtime::Process

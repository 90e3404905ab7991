#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A graphic that UI masks may clip. Masks are not drawn by this engine yet,
// so the flag is kept for scene data and for subclasses that check it.
class MaskableGraphic : public Graphic {
public:
    bool maskable = true;

protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic&) = default;
};

}  // namespace engine

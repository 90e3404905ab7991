#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// The base of graphics that UI masks may clip (images, text, self-built
// meshes). This engine draws no masks, so it adds nothing to Graphic yet;
// graphics derive from it so that a mask can be added without touching them.
class MaskableGraphic : public Graphic {
protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic&) = default;
};

}  // namespace engine

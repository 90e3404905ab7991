/*
 * Calls Register on each listed UI type and on the scene settings, so one call to RegisterUiTypes
 * covers them all; a new type that needs registering gets its line here.
 */
#include "engine/ui/ui_types.h"

#include "engine/ui/bound_call.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_scene_settings.h"

namespace engine {

void RegisterUiTypes() {
    BoundCall::Register();
    Button::Register();
    Canvas::Register();
    Image::Register();
    RectTransform::Register();
    Shadow::Register();
    Text::Register();
    UIElement::Register();
    UiSceneSettings::Register();
}

}  // namespace engine

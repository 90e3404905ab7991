#include "game/enemies/hideable.h"

#include "engine/render/renderer_component.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"

void Hideable::Register() {
    engine::RegisterComponent<Hideable>("Hideable");
}

void Hideable::OnFOVEnter() {
    ShowRenderer(true);
}

void Hideable::OnFOVLeave() {
    ShowRenderer(false);
}

// An object without a renderer has nothing to show or hide; the search keeps
// telling it every period, so it is not worth a log line each time.
void Hideable::ShowRenderer(bool shown) {
    if (auto* renderer = sceneObject()->GetComponent<engine::RendererComponent>()) {
        renderer->SetEnabled(shown);
    }
}

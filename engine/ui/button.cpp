/*
 * Registers the button's fields and turns a click into calls, the bound ones first and then the
 * listeners.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kButtonFields = [](auto& type) {
    type.Field("onClick", &Button::onClick).Field("interactable", &Button::interactable, true);
};

}  // namespace

void Button::Register() {
    RegisterComponent<Button>("Button", kButtonFields);
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) {
        return;
    }
    BoundCall::InvokeAll(onClick);
    // Copied so that a listener may change the list without disturbing this walk.
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& listener : listeners) {
        listener();
    }
}

}  // namespace engine

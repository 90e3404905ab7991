/*
 * Lends copies of a template background to open pop-ups. Each slot pairs a copy with the pop-up
 * using it; an empty pop-up handle marks the copy as reusable, and a new copy is made only when
 * none is free.
 */
#include "engine/ui/ui_manager.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_element.h"

namespace engine {

UIManager& UIManager::Instance() {
    return World::Current().System<UIManager>();
}

void UIManager::InitBackgroundQueue(UIElement* background, Transform* parent) {
    background_ = background;
    parent_ = parent;
    slots_.clear();
}

int UIManager::activeBackgroundCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& slot) {
        return slot.popup && slot.copy && slot.copy->isVisible();
    }));
}

void UIManager::ShowBackgroundFor(UIElement& popup) {
    UIElement* original = background_.Get();
    Transform* parent = parent_.Get();
    if (original == nullptr || parent == nullptr) {
        return;
    }
    // A copy whose pop-up closed (or died) is free for the next one.
    Slot* free = nullptr;
    for (Slot& slot : slots_) {
        if (!slot.copy) {
            continue;
        }
        // A pop-up shown again during its hide animation still holds its slot, so it keeps the
        // same background.
        if (slot.popup == &popup) {
            return;
        }
        if (!slot.popup && free == nullptr) {
            free = &slot;
        }
    }
    if (free == nullptr) {
        UIElement* copy = Object::Instantiate(original, parent);
        // Otherwise the copy's own Show would request a background for itself.
        copy->isPopup = false;
        slots_.push_back({copy, nullptr});
        // Taken after push_back, which may move the slots.
        free = &slots_.back();
    }
    free->popup = &popup;
    free->copy->Show();
}

void UIManager::HideBackgroundFor(UIElement& popup) {
    for (Slot& slot : slots_) {
        if (slot.popup == &popup) {
            // Frees the slot while the copy may still be animating out; a later Show reverses that
            // animation.
            slot.popup = nullptr;
            if (UIElement* copy = slot.copy.Get()) {
                copy->Hide();
            }
        }
    }
}

}  // namespace engine

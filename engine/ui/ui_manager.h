#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_system.h"
#include "engine/ui/ui_element.h"

namespace engine {

class World;

// Keeps the backgrounds that go behind pop-ups. Given a background element
// and a parent, it places a copy of the background under that parent for
// every pop-up UI element while it shows, and reuses copies once their
// pop-up has hidden. One per world, reached through Instance().
class UIManager : public WorldSystem {
public:
    explicit UIManager(World& world) { (void)world; }

    // The current world's manager.
    static UIManager& Instance();

    // The background is used as a template; the original stays as it is.
    void InitBackgroundQueue(UIElement* background, Transform* parent);
    UIElement* background() const { return background_.Get(); }
    Transform* backgroundParent() const { return parent_.Get(); }
    // Copies shown now, in the order their pop-ups opened.
    int activeBackgroundCount() const;

    void ShowBackgroundFor(UIElement& popup);
    void HideBackgroundFor(UIElement& popup);

private:
    struct Slot {
        Handle<UIElement> copy;
        Handle<UIElement> popup;
    };

    Handle<UIElement> background_;
    Handle<Transform> parent_;
    std::vector<Slot> slots_;
};

}  // namespace engine

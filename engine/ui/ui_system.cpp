/*
 * Each canvas's transform tree is walked twice over: once to lay out its rectangles, and once to
 * list its graphics in draw order. That list is read forwards to build the overlay and backwards
 * to find what the pointer hits, so the graphic seen on top is the first one asked. The
 * constructor hooks the system into the Input and Gui stages and the render system's overlay
 * sources. Pointer handling and drawing both depend on the transforms UpdateLayout writes, so
 * layout runs before each.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/platform/assert.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"

namespace engine {
namespace {

// Depth first, a node before its children, so children draw over their parent. An inactive object
// drops its whole subtree, while a disabled graphic drops only itself. Alpha is passed by value,
// so it multiplies down a branch without touching siblings: 0.5 under 0.5 gives 0.25.
void CollectUnder(const Transform& node, float alpha, std::vector<UiSystem::DrawItem>& out) {
    const SceneObject& object = *node.sceneObject();
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const UIElement* element = object.GetComponent<UIElement>()) {
        alpha *= element->alpha();
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) {
            out.push_back({graphic, alpha});
        }
    }
    for (int i = 0; i < node.childCount(); ++i) {
        CollectUnder(*node.GetChild(i), alpha, out);
    }
}

// A node without a RectTransform is passed through, and its children are still laid out.
void LayoutUnder(const Transform& node) {
    if (!node.sceneObject()->activeInHierarchy()) {
        return;
    }
    if (RectTransform* rect = node.GetComponent<RectTransform>()) {
        rect->ForceUpdateRectTransforms();
    }
    for (int i = 0; i < node.childCount(); ++i) {
        LayoutUnder(*node.GetChild(i));
    }
}

}  // namespace

UiSystem::UiSystem(World& world) : headless_(world.System<RenderSystem>().headless()) {
    // Pointer state must be this frame's before the UI reads it.
    ENGINE_ASSERT(world.FindSystem<InputSystem>(), "Install the input system before the UI");
    world.SubscribeStage(FrameStage::Input, *this);
    world.SubscribeStage(FrameStage::Gui, *this);
    // The callback captures this, so the system must stay at one address for as long as the render
    // system may call it.
    world.System<RenderSystem>().AddOverlaySource(
        [this](RenderFrame& frame) { AddOverlay(frame); });
}

void UiSystem::RunStage(FrameStage stage) {
    if (stage == FrameStage::Input) {
        // Nothing is drawn in a headless world, so its layout is needed only
        // when the pointer presses or lets go, for the raycast.
        if (!headless_) {
            UpdateLayout();
        }
        DispatchPointer();
    } else if (stage == FrameStage::Gui) {
        gui_.BeginFrame(Screen::height());
    }
}

void UiSystem::UpdateLayout() const {
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        canvas->UpdateLayout();
        // A canvas nested under a root canvas is reached by that root's walk; starting from it
        // here as well would repeat the work.
        if (canvas->transform()->parent() == nullptr) {
            LayoutUnder(*canvas->transform());
        }
    }
}

std::vector<UiSystem::DrawItem> UiSystem::CollectGraphics() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        const Transform* parent = canvas->transform()->parent();
        // Only canvases with no canvas above them start a walk, or a nested canvas's graphics
        // would be listed twice.
        if (canvas->isActiveAndEnabled() &&
            (parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr)) {
            roots.push_back(canvas);
        }
    }
    // Stable, so canvases of equal sorting order keep the order they were found in.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<DrawItem> items;
    for (const Canvas* canvas : roots) {
        CollectUnder(*canvas->transform(), 1.0f, items);
    }
    return items;
}

Graphic* UiSystem::RaycastTopmost(Vector2 screenPoint) const {
    const std::vector<DrawItem> items = CollectGraphics();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->graphic->Raycast(screenPoint, nullptr)) {
            return it->graphic;
        }
    }
    return nullptr;
}

void UiSystem::DispatchPointer() {
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    if (!down && !up) {
        return;
    }
    if (headless_) {
        UpdateLayout();
    }
    const Vector3 position = Input::mousePosition();
    Graphic* hit = RaycastTopmost({position.x, position.y});
    // The hit may be a label inside the button, so the search goes up through its parents. A hit
    // with no button above it gives null, even if a button lies beneath it on the screen.
    Button* button = hit != nullptr ? hit->GetComponentInParent<Button>() : nullptr;
    // Down is handled before up, so a press and release that arrive in the same frame still click.
    if (down) {
        pressed_ = button;
    }
    if (up) {
        Button* pressed = pressed_.Get();
        // Any release ends the press, on the button or off it, and does so before Click runs.
        pressed_ = nullptr;
        if (pressed != nullptr && pressed == button) {
            pressed->Click();
        }
    }
}

void UiSystem::AddOverlay(RenderFrame& frame) {
    // Objects may have moved since the Input stage, so the layout is brought up to date again.
    UpdateLayout();
    for (const DrawItem& item : CollectGraphics()) {
        Graphic& graphic = *item.graphic;
        const VertexHelper& mesh = graphic.GetMesh();
        if (mesh.indices().empty()) {
            continue;
        }
        const std::shared_ptr<const Texture> texture = graphic.mainTexture();
        // Only the last batch is a candidate, because joining an earlier one would change the draw
        // order: textures A, B, A make three batches.
        if (frame.overlay.empty() || frame.overlay.back().texture != texture) {
            GeometryBatch batch;
            batch.texture = texture;
            frame.overlay.push_back(std::move(batch));
        }
        GeometryBatch& batch = frame.overlay.back();
        // A mesh counts its indices from 0, so they shift by the vertices already in the batch:
        // after 4 vertices, index 2 becomes 6.
        const auto base = static_cast<std::uint32_t>(batch.vertices.size());
        const Matrix4x4& toScreen = graphic.transform()->localToWorldMatrix();
        for (RenderVertex v : mesh.vertices()) {
            v.position = toScreen.MultiplyPoint3x4(v.position);
            v.color.a = static_cast<std::uint8_t>(static_cast<float>(v.color.a) * item.alpha);
            batch.vertices.push_back(v);
        }
        for (const std::uint32_t index : mesh.indices()) {
            batch.indices.push_back(base + index);
        }
    }
    for (GeometryBatch& batch : gui_.TakeBatches()) {
        frame.overlay.push_back(std::move(batch));
    }
}

}  // namespace engine

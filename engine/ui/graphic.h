#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// The base of everything a canvas draws. A graphic keeps its mesh until it
// is marked dirty; the UI then calls OnPopulateMesh to fill a fresh vertex
// buffer (in the graphic's local space) and lets the mesh modifiers on the
// object change it. Touches hit a graphic when it is a raycast target, the
// point lies in its rectangle and every raycast filter on its object agrees.
// A behaviour, so that a graphic whose mesh follows other elements can track
// them every frame; graphics that override no per-frame callback cost nothing
// in the frame loop.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void SetColor(Color value);
    void SetAllDirty();
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetLayoutDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this graphic's object.
    Canvas* canvas() const;
    virtual std::shared_ptr<const Texture> mainTexture() const { return Texture::White(); }

    bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

    // The mesh as last built, rebuilt first when dirty or when the rectangle
    // changed size.
    const VertexHelper& GetMesh();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // Fills `vertices` with this graphic's mesh; the default is its rectangle
    // in its colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);
    // Whether fields written directly since the last build need a rebuild.
    virtual bool ContentChanged() const { return false; }
    void OnEnable() override { SetAllDirty(); }

private:
    VertexHelper mesh_;
    bool verticesDirty_ = true;
    Color builtColor_;
    Vector2 builtSize_;
};

}  // namespace engine

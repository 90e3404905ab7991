#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Lines of text laid out in its rectangle with its world's font (SceneFont,
// which the scene file names), `fontSize` pixels of canvas space high, split
// at "\n".
class Text : public MaskableGraphic {
public:
    static void Register();

    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;

    void SetText(std::string value);
    std::shared_ptr<const Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertices) override;
    bool ContentChanged() const override;
    void Awake() override;

private:
    std::shared_ptr<Font> font_;
    std::string builtText_;
    int builtFontSize_ = 0;
};

}  // namespace engine

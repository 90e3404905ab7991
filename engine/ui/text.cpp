/*
 * Turns a string into textured quads, one for each glyph the font lays out, and registers the
 * component with its scene fields. Waking copies the world's font pointer, so a font set on the
 * world later does not reach a text already awake. Building the mesh records the string and size
 * it used, and the content check compares the live fields with that record to notice direct
 * writes.
 */
#include "engine/ui/text.h"

#include <vector>

#include "engine/scene/component_registration.h"
#include "engine/scene/enum_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scene_font.h"

namespace engine {
namespace {

// These defaults repeat the initialisers of the members in the class; keep the two in step.
const auto kTextFields = [](auto& type) {
    type.template Base<Graphic>()
        .Field("text", &Text::text, std::string())
        .Field("fontSize", &Text::fontSize, 32)
        .Field("alignment", &Text::alignment, TextAnchor::MiddleCenter)
        .Field("lineSpacing", &Text::lineSpacing, 1.0f);
};

}  // namespace

void Text::Register() {
    RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                            {"UpperCenter", TextAnchor::UpperCenter},
                                            {"UpperRight", TextAnchor::UpperRight},
                                            {"MiddleLeft", TextAnchor::MiddleLeft},
                                            {"MiddleCenter", TextAnchor::MiddleCenter},
                                            {"MiddleRight", TextAnchor::MiddleRight},
                                            {"LowerLeft", TextAnchor::LowerLeft},
                                            {"LowerCenter", TextAnchor::LowerCenter},
                                            {"LowerRight", TextAnchor::LowerRight}});
    RegisterComponent<Text>("Text", kTextFields);
}

void Text::Awake() {
    font_ = sceneObject()->world().State<SceneFont>().font();
}

void Text::SetText(std::string value) {
    text = std::move(value);
    SetVerticesDirty();
}

std::shared_ptr<const Texture> Text::mainTexture() const {
    return font_ ? std::shared_ptr<const Texture>(font_->atlas()) : Texture::White();
}

bool Text::ContentChanged() const {
    return text != builtText_ || fontSize != builtFontSize_;
}

void Text::OnPopulateMesh(VertexHelper& vertices) {
    // Recorded before the early return, so a text that draws nothing still counts as built and
    // does not report changed content again.
    builtText_ = text;
    builtFontSize_ = fontSize;
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || !font_ || text.empty()) {
        return;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
    }
    // The rest after the last break is a line too, even when empty: "a\n" gives "a" and "", and
    // the empty one still adds to the block's height.
    lines.push_back(text.substr(start));

    const Rect r = rt->rect();
    // Font metrics and quads are in baked pixels: at size 24 with a font baked at 48, the scale is
    // 0.5.
    const float scale = static_cast<float>(fontSize) / font_->bakedPixelHeight();
    const float lineHeight = font_->lineHeight() * scale * lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on TextAnchor listing its values row by row, left to right: MiddleRight is 5, giving
    // column 2 (right) and row 1 (middle).
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // The first baseline sits one ascent below the top of the text block.
    const float blockTop = row == 0   ? r.yMax()
                           : row == 1 ? r.center().y + blockHeight * 0.5f
                                      : r.yMin() + blockHeight;
    const Color32 c(color);
    std::vector<Font::GlyphQuad> glyphs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        glyphs.clear();
        const float width = font_->LayoutLine(lines[i], glyphs) * scale;
        const float left = column == 0   ? r.xMin()
                           : column == 1 ? r.center().x - width * 0.5f
                                         : r.xMax() - width;
        // Y grows upwards, so later lines subtract more. With three lines of height 40 centred on
        // y 0, the block top is 60; an ascent of 30 puts the baselines at 30, -10 and -50.
        const float baseline =
            blockTop - font_->ascent() * scale - lineHeight * static_cast<float>(i);
        for (const Font::GlyphQuad& g : glyphs) {
            const float x0 = left + g.position.xMin() * scale;
            const float x1 = left + g.position.xMax() * scale;
            const float y0 = baseline + g.position.yMin() * scale;
            const float y1 = baseline + g.position.yMax() * scale;
            vertices.AddQuad({{{x0, y0, 0}, {g.uv.xMin(), g.uv.yMin()}, c},
                              {{x0, y1, 0}, {g.uv.xMin(), g.uv.yMax()}, c},
                              {{x1, y1, 0}, {g.uv.xMax(), g.uv.yMax()}, c},
                              {{x1, y0, 0}, {g.uv.xMax(), g.uv.yMin()}, c}});
        }
    }
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A TrueType face baked once into a texture atlas (printable ASCII and
// Latin-1) at a fixed pixel height; text of any size scales those glyphs.
class Font {
public:
    // One laid-out glyph: where it goes relative to the pen origin (y up,
    // baseline at 0) and which part of the atlas it shows, both in pixels of
    // the baked size.
    struct GlyphQuad {
        Rect position;
        Rect uv;
    };

    // Null (with an error in the log) when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, float bakedPixelHeight = 48.0f);
    // DejaVu Sans from the system's font folder, loaded on first use; null
    // when it is not installed.
    static std::shared_ptr<Font> Default();

    float bakedPixelHeight() const { return bakedPixelHeight_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

    // Lays out one line of UTF-8 text from the pen origin; characters the
    // atlas lacks show as '?'. Returns the advance of the whole line.
    float LayoutLine(std::string_view utf8, std::vector<GlyphQuad>& out) const;

private:
    struct Baked;
    Font() = default;

    float bakedPixelHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
    std::shared_ptr<Texture> atlas_;
    std::shared_ptr<const Baked> baked_;
};

}  // namespace engine

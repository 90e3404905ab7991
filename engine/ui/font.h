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
    // The same from a font file's bytes; null, logging nothing, when they
    // are not a TrueType font, so the caller says where they came from.
    static std::shared_ptr<Font> Bake(std::string_view bytes, float bakedPixelHeight = 48.0f);

    float bakedPixelHeight() const { return bakedPixelHeight_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }

    // Lays out one line of UTF-8 text from the pen origin; characters the
    // atlas lacks show as '?'. Returns the advance of the whole line.
    float LayoutLine(std::string_view utf8, std::vector<GlyphQuad>& out) const;
    // The characters of a UTF-8 text this font cannot show, each once, in
    // the order they first appear: those outside the atlas's range and those
    // the face has no glyph for.
    std::u32string Uncovered(std::string_view utf8) const;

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

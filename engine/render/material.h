#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

namespace engine {

// How a surface is shaded: a tint, an optional texture with per-property
// offset and scale, and whether scene light falls on it.
class Material {
public:
    Material() = default;
    explicit Material(Color color) : color_(color) {}

    static constexpr std::string_view kMainTex = "_MainTex";

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // Null draws as white.
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

    // Unlit surfaces (lines, beams, effects) show their colour at full strength.
    bool lit() const { return lit_; }
    void SetLit(bool lit) { lit_ = lit; }
    // Blended surfaces are drawn after opaque ones with alpha blending.
    bool transparent() const { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }

    // Offsets and scales are kept per texture property name; a property never
    // set reads as offset (0, 0) and scale (1, 1).
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale);
    Vector2 GetTextureScale(std::string_view property) const;
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }

private:
    Color color_ = Color::White();
    std::shared_ptr<Texture> mainTexture_;
    bool lit_ = true;
    bool transparent_ = false;
    std::map<std::string, Vector2, std::less<>> offsets_;
    std::map<std::string, Vector2, std::less<>> scales_;
};

}  // namespace engine

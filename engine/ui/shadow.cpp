/*
 * Doubles a graphic's mesh in place: a shifted, recoloured copy of the vertices comes first and
 * the untouched originals follow. The index list is doubled to match, with its second half moved
 * on to the originals. Both new lists are built aside and swapped in at the end, because the old
 * ones are read throughout.
 */
#include "engine/ui/shadow.h"

#include <vector>

#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kShadowFields = [](auto& type) {
    type.Field("effectColor", &Shadow::effectColor, Color(0.0f, 0.0f, 0.0f, 0.5f))
        .Field("effectDistance", &Shadow::effectDistance, Vector2(1.0f, -1.0f))
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha, true);
};

}  // namespace

void Shadow::Register() {
    RegisterComponent<Shadow>("Shadow", kShadowFields);
}

void Shadow::ModifyMesh(VertexHelper& vertices) {
    std::vector<RenderVertex>& v = vertices.vertices();
    std::vector<std::uint32_t>& indices = vertices.indices();
    const std::size_t count = v.size();
    const std::size_t indexCount = indices.size();
    // Shadow copies go first so the original draws over them.
    std::vector<RenderVertex> combined;
    combined.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        // Starting from a full copy keeps the texture coordinates, so the shadow takes the shape
        // of the glyph or picture.
        RenderVertex shadow = v[i];
        shadow.position.x += effectDistance.x;
        shadow.position.y += effectDistance.y;
        Color32 c(effectColor);
        if (useGraphicAlpha) {
            // The product is computed as int, so it can't wrap at 8 bits: 128 * 128 / 255 gives
            // 64.
            c.a = static_cast<std::uint8_t>(c.a * v[i].color.a / 255);
        }
        shadow.color = c;
        combined.push_back(shadow);
    }
    combined.insert(combined.end(), v.begin(), v.end());
    // The original index values now address the shadow vertices at the front.
    std::vector<std::uint32_t> combinedIndices(indices.begin(), indices.end());
    combinedIndices.reserve(indexCount * 2);
    // The same triangles again for the originals, which start at `count`: with 4 vertices, index 2
    // becomes 6.
    for (std::size_t i = 0; i < indexCount; ++i) {
        combinedIndices.push_back(indices[i] + static_cast<std::uint32_t>(count));
    }
    v = std::move(combined);
    indices = std::move(combinedIndices);
}

}  // namespace engine

#include "engine/ui/font.h"

#include <stb_truetype.h>

#include <bitset>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/platform/log.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
// Printable ASCII and Latin-1 supplement, one contiguous run for the baker.
constexpr int kFirstChar = 32;
constexpr int kCharCount = 256 - kFirstChar;

// Decodes one UTF-8 sequence; malformed bytes come back as U+FFFD one byte
// at a time so layout never stalls.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // The index must lie inside the text on entry; consuming this byte first guarantees progress.
    const auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80) {
        return byte;
    }
    int extra = 0;
    char32_t code = 0;
    // The lead byte tells how many bytes follow: C3 A9 gives 3, then 3 << 6 | 0x29, which is
    // U+00E9.
    if ((byte & 0xE0) == 0xC0) {
        extra = 1;
        code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        extra = 2;
        code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        extra = 3;
        code = byte & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so it starts the next sequence.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

// Whether every table the face's directory lists lies inside the file. stb
// follows the directory's offsets without knowing the file's size, so a
// truncated or damaged file would have it read past the end.
bool TablesFit(const std::vector<unsigned char>& data, int face) {
    const auto read = [&data](std::size_t at, int bytes) {
        std::uint64_t value = 0;
        for (int k = 0; k < bytes; ++k) {
            value = (value << 8) | data[at + static_cast<std::size_t>(k)];
        }
        return value;
    };
    const auto start = static_cast<std::size_t>(face);
    if (start + 12 > data.size()) {
        return false;
    }
    const std::uint64_t tables = read(start + 4, 2);
    if (start + 12 + tables * 16 > data.size()) {
        return false;
    }
    for (std::uint64_t t = 0; t < tables; ++t) {
        const std::size_t record = start + 12 + static_cast<std::size_t>(t) * 16;
        if (read(record + 8, 4) + read(record + 12, 4) > data.size()) {
            return false;
        }
    }
    return true;
}

}  // namespace

struct Font::Baked {
    stbtt_bakedchar chars[kCharCount];
    // Characters of the atlas's range the face has a glyph for; the others
    // were baked as the face's missing-glyph box.
    std::bitset<kCharCount> covered;
};

std::shared_ptr<Font> Font::Load(const std::string& path, float bakedPixelHeight) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font: cannot open " + path);
        return nullptr;
    }
    const std::string data((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    std::shared_ptr<Font> font = Bake(data, bakedPixelHeight);
    if (!font) {
        Log::Error("Font: not a TrueType font: " + path);
    }
    return font;
}

std::shared_ptr<Font> Font::Bake(std::string_view bytes, float bakedPixelHeight) {
    // stb reads the face as unsigned bytes, in place, for the whole bake.
    const std::vector<unsigned char> data(bytes.begin(), bytes.end());
    stbtt_fontinfo info;
    // A collection's header alone is 16 bytes.
    const int offset = data.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !TablesFit(data, offset) || stbtt_InitFont(&info, data.data(), offset) == 0) {
        return nullptr;
    }
    auto baked = std::make_shared<Baked>();
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    // At a bake height too large for the atlas stb gives back how many
    // characters fit as a negative count.
    if (stbtt_BakeFontBitmap(data.data(), offset, bakedPixelHeight, coverage.data(), kAtlasSize,
                             kAtlasSize, kFirstChar, kCharCount, baked->chars) <= 0) {
        return nullptr;
    }
    for (int i = 0; i < kCharCount; ++i) {
        baked->covered[static_cast<std::size_t>(i)] =
            stbtt_FindGlyphIndex(&info, kFirstChar + i) != 0;
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, bakedPixelHeight);

    std::shared_ptr<Font> font(new Font());
    font->bakedPixelHeight_ = bakedPixelHeight;
    font->ascent_ = static_cast<float>(ascent) * scale;
    font->descent_ = static_cast<float>(descent) * scale;
    font->lineGap_ = static_cast<float>(lineGap) * scale;
    // White with coverage in alpha, so vertex colours tint the glyphs; rows
    // flipped into the texture's bottom-up order.
    std::vector<Color32> pixels(coverage.size());
    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            pixels[static_cast<std::size_t>(kAtlasSize - 1 - y) * kAtlasSize + x] =
                Color32(255, 255, 255, coverage[static_cast<std::size_t>(y) * kAtlasSize + x]);
        }
    }
    font->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize);
    font->atlas_->SetPixels(std::move(pixels));
    font->baked_ = std::move(baked);
    return font;
}

float Font::LayoutLine(std::string_view utf8, std::vector<GlyphQuad>& out) const {
    float penX = 0.0f;
    float penY = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = NextCodePoint(utf8, i);
        // Tabs, newlines and the decoder's U+FFFD end up here as well; the table index below must
        // stay within 0 to 223.
        if (code < kFirstChar || code >= kFirstChar + kCharCount) {
            code = '?';
        }
        stbtt_aligned_quad q;
        // stb lays out with y down from the baseline; we keep y up.
        stbtt_GetBakedQuad(baked_->chars, kAtlasSize, kAtlasSize,
                           static_cast<int>(code) - kFirstChar, &penX, &penY, &q, 1);
        // Blank glyphs such as the space have already moved the pen and need no quad. Negating y
        // swaps the edges: -30 to 5 becomes -5 to 30.
        if (q.x1 > q.x0) {
            // Atlas v is flipped with the rows.
            out.push_back({Rect::MinMaxRect(q.x0, -q.y1, q.x1, -q.y0),
                           Rect::MinMaxRect(q.s0, 1.0f - q.t1, q.s1, 1.0f - q.t0)});
        }
    }
    return penX;
}

std::u32string Font::Uncovered(std::string_view utf8) const {
    std::u32string missing;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, i);
        const bool inAtlas = code >= kFirstChar && code < kFirstChar + kCharCount;
        if ((!inAtlas || !baked_->covered[code - kFirstChar]) &&
            missing.find(code) == std::u32string::npos) {
            missing.push_back(code);
        }
    }
    return missing;
}

}  // namespace engine

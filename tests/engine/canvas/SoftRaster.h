/*
 * Paints eng::Batch2D triangles into a CPU grid of float colours. SoftTextures keeps texel bytes
 * under ids; SoftImage::Draw takes batches in list order, finds their textures in that store and
 * blends over what is already there, so list order is paint order. Textures must therefore still
 * exist when Draw runs. Row 0 is the bottom row in textures and image alike, and WritePng alone
 * turns the rows around for the file.
 */
#pragma once
// A small software rasteriser for canvas batches, so that tests can look at pixels without a GPU
// renderer: textures live in memory, triangles are filled with straight-alpha blending, nearest
// texels and the batch's clip. Also writes the image as an uncompressed PNG for a person to look at.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace canvas_test {

// Ids count up from 1 and are not handed out again after DestroyTexture, so a stale id finds
// nothing instead of another texture.
struct SoftTextures : eng::TextureStore {
    struct Tex {
        eng::TextureDesc desc;
        std::vector<uint8_t> rgba;
    };
    std::map<eng::TextureId, Tex> textures;
    eng::TextureId next = 1;

    static int BytesPerPixel(const eng::TextureDesc& d) { return d.format == eng::TextureFormat::R8 ? 1 : 4; }
    eng::TextureId CreateTexture(const eng::TextureDesc& desc, const void* pixels) override {
        Tex t{desc, std::vector<uint8_t>(size_t(desc.width) * desc.height * BytesPerPixel(desc), 0)};
        if (pixels) std::copy_n(static_cast<const uint8_t*>(pixels), t.rgba.size(), t.rgba.begin());
        textures[next] = std::move(t);
        return next++;
    }
    // Rows as given, row 0 first (row 0 is v = 0, the bottom of the picture).
    void UpdateTexture(eng::TextureId id, int x, int y, int w, int h, const void* pixels) override {
        auto it = textures.find(id);
        if (it == textures.end() || !pixels) return;
        Tex& t = it->second;
        int bpp = BytesPerPixel(t.desc);
        const auto* src = static_cast<const uint8_t*>(pixels);
        // Source rows are w texels apart, destination rows a full texture width: in a 4-wide RGBA
        // texture, x = 1, y = 2 starts at byte (2 * 4 + 1) * 4 = 36. The caller keeps the
        // rectangle inside the texture.
        for (int r = 0; r < h; ++r) {
            std::copy_n(src + size_t(r) * w * bpp, size_t(w) * bpp,
                        t.rgba.begin() + (size_t(y + r) * t.desc.width + x) * bpp);
        }
    }
    void DestroyTexture(eng::TextureId id) override { textures.erase(id); }
    glm::ivec2 TextureSize(eng::TextureId id) const override {
        auto it = textures.find(id);
        return it == textures.end() ? glm::ivec2(0)
                                    : glm::ivec2(it->second.desc.width, it->second.desc.height);
    }
    // Texel at uv, v = 0 being row 0 (the bottom of the picture).
    glm::vec4 Sample(eng::TextureId id, glm::vec2 uv) const {
        auto it = textures.find(id);
        if (it == textures.end()) return glm::vec4(1);
        const Tex& t = it->second;
        // The clamp matters at the far edge: uv 1 on 96 texels gives 96, one past the end, and
        // becomes 95. Coordinates outside 0..1 read the border texel.
        int x = std::clamp(int(uv.x * t.desc.width), 0, t.desc.width - 1);
        int y = std::clamp(int(uv.y * t.desc.height), 0, t.desc.height - 1);
        if (BytesPerPixel(t.desc) == 1) return glm::vec4(t.rgba[size_t(y) * t.desc.width + x] / 255.0f);
        const uint8_t* p = &t.rgba[(size_t(y) * t.desc.width + x) * 4];
        return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

class SoftImage {
public:
    SoftImage(int w, int h, glm::vec4 clear) : w_(w), h_(h), px_(size_t(w) * h, clear) {}
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Pixel (x, y) with y up from the bottom row.
    glm::vec4 At(int x, int y) const { return px_[size_t(y) * w_ + x]; }

    void Draw(const std::vector<eng::Batch2D>& batches, const SoftTextures& tex) {
        for (const auto& b : batches) {
            for (size_t i = 0; i + 2 < b.indices.size(); i += 3) {
                Triangle(b, tex, b.vertices[b.indices[i]], b.vertices[b.indices[i + 1]],
                         b.vertices[b.indices[i + 2]]);
            }
        }
    }

    bool WritePng(const std::string& path) const;

private:
    void Triangle(const eng::Batch2D& b, const SoftTextures& tex, const eng::Vertex2D& v0,
                  const eng::Vertex2D& v1, const eng::Vertex2D& v2) {
        auto edge = [](glm::vec2 a, glm::vec2 c, glm::vec2 p) {
            return (c.x - a.x) * (p.y - a.y) - (c.y - a.y) * (p.x - a.x);
        };
        float area = edge(v0.position, v1.position, v2.position);
        if (std::abs(area) < 1e-9f) return;
        glm::vec2 lo = glm::min(v0.position, glm::min(v1.position, v2.position));
        glm::vec2 hi = glm::max(v0.position, glm::max(v1.position, v2.position));
        int x0 = std::max(0, int(std::floor(lo.x))), x1 = std::min(w_ - 1, int(std::ceil(hi.x)));
        int y0 = std::max(0, int(std::floor(lo.y))), y1 = std::min(h_ - 1, int(std::ceil(hi.y)));
        // clipRect holds x, y, width, height, while x1 and y1 are inclusive, hence the - 1: x = 10
        // with width 5 covers columns 10 to 14. A zero width leaves x1 below x0 and nothing is
        // drawn.
        if (b.clip) {
            x0 = std::max(x0, b.clipRect.x);
            y0 = std::max(y0, b.clipRect.y);
            x1 = std::min(x1, b.clipRect.x + b.clipRect.z - 1);
            y1 = std::min(y1, b.clipRect.y + b.clipRect.w - 1);
        }
        auto texture = tex.textures.find(b.texture);
        bool coverage =
            texture != tex.textures.end() && texture->second.desc.format == eng::TextureFormat::R8;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 p(x + 0.5f, y + 0.5f);
                // Dividing by the signed area makes the weights positive inside the triangle for
                // both windings, so no triangle is culled for facing away.
                float w0 = edge(v1.position, v2.position, p) / area;
                float w1 = edge(v2.position, v0.position, p) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                glm::vec4 c =
                    (glm::vec4(v0.color) * w0 + glm::vec4(v1.color) * w1 + glm::vec4(v2.color) * w2) / 255.0f;
                if (b.texture != eng::kNoTexture) {
                    glm::vec4 t = tex.Sample(b.texture, v0.uv * w0 + v1.uv * w1 + v2.uv * w2);
                    // An R8 texel is coverage: it scales alpha and leaves the vertex colour's rgb
                    // alone. Four-channel texels multiply all channels.
                    c = coverage ? glm::vec4(glm::vec3(c), c.a * t.r) : c * t;
                }
                glm::vec4& d = px_[size_t(y) * w_ + x];
                // White at alpha 0.5 over an opaque 0.2 grey gives 0.5 + 0.2 * 0.5 = 0.6, and
                // alpha 0.5 + 1 * 0.5 = 1, so an opaque background stays opaque.
                d = glm::vec4(glm::vec3(c) * c.a + glm::vec3(d) * (1 - c.a), c.a + d.a * (1 - c.a));
            }
        }
    }

    int w_, h_;
    std::vector<glm::vec4> px_;
};

// CRC-32 as PNG uses it, one bit at a time. Passing an earlier result as crc continues that
// checksum, since the first inversion undoes the last one.
inline uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

inline bool SoftImage::WritePng(const std::string& path) const {
    // Rows top-down, filter byte 0, stored (uncompressed) deflate blocks.
    std::vector<uint8_t> raw;
    for (int y = h_ - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int x = 0; x < w_; ++x) {
            // Clamping first keeps the byte cast in range; adding 0.5 rounds, so 0.5 becomes 127.5
            // + 0.5 = 128.
            glm::vec4 c = glm::clamp(At(x, y), 0.0f, 1.0f) * 255.0f + 0.5f;
            raw.insert(raw.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
        }
    }
    std::vector<uint8_t> z{0x78, 0x01};
    for (size_t at = 0; at < raw.size();) {
        // A stored block's length field has 16 bits, so longer data is split. Each block starts
        // with the last-block flag, then the length, low byte first, and its complement. A 1280 x
        // 720 image has 720 * 5121 = 3687120 raw bytes and needs 57 blocks.
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        z.insert(z.end(), {uint8_t(last), uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
    }
    // Adler-32 of the raw bytes, not of the blocks around them; the zlib stream ends with it, high
    // byte first.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    uint32_t adler = (b << 16) | a;
    z.insert(z.end(), {uint8_t(adler >> 24), uint8_t(adler >> 16), uint8_t(adler >> 8), uint8_t(adler)});

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto be32 = [](uint32_t v) {
        return std::array<uint8_t, 4>{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    };
    // The length counts only the data, but the CRC covers the type as well, so both are joined in
    // body first.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        auto len = be32(uint32_t(data.size()));
        std::fwrite(len.data(), 1, 4, f);
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        std::fwrite(body.data(), 1, body.size(), f);
        auto crc = be32(Crc32(body.data(), body.size()));
        std::fwrite(crc.data(), 1, 4, f);
    };
    const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::fwrite(sig, 1, 8, f);
    // Written out whole: the compiler's overflow analysis misreads a vector grown by inserts here.
    const auto w = be32(uint32_t(w_)), h = be32(uint32_t(h_));
    const std::vector<uint8_t> ihdr = {w[0], w[1], w[2], w[3], h[0], h[1], h[2], h[3], 8, 6, 0, 0, 0};
    chunk("IHDR", ihdr);
    chunk("IDAT", z);
    chunk("IEND", {});
    // fclose flushes buffered bytes, so a write that fails late shows up here.
    return std::fclose(f) == 0;
}

}  // namespace canvas_test

#include "SheetCanvas.h"

#include <algorithm>
#include <cmath>

namespace art {

SheetCanvas::SheetCanvas(int width, int height, glm::u8vec4 fill) : image_(width, height, fill) {}

void SheetCanvas::FillRect(int x, int y, int w, int h, glm::u8vec4 colour) {
    FillGradient(x, y, w, h, colour, colour);
}

void SheetCanvas::FillGradient(int x, int y, int w, int h, glm::u8vec4 top, glm::u8vec4 bottom) {
    for (int j = std::max(0, y); j < std::min(image_.height, y + h); ++j) {
        float t = h > 1 ? float(j - y) / float(h - 1) : 0;
        glm::vec4 c = glm::mix(glm::vec4(top), glm::vec4(bottom), t);
        for (int i = std::max(0, x); i < std::min(image_.width, x + w); ++i) image_.Set(i, j, glm::u8vec4(c));
    }
}

glm::vec4 SheetCanvas::Sample(const eng::Picture& src, float u, float v) const {
    // u, v in source pixels; premultiplied so that transparent neighbours do not darken edges.
    float fx = std::clamp(u - 0.5f, 0.f, float(src.width - 1));
    float fy = std::clamp(v - 0.5f, 0.f, float(src.height - 1));
    int x0 = int(fx), y0 = int(fy);
    int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    float tx = fx - x0, ty = fy - y0;
    auto pm = [&](int x, int y) {
        glm::vec4 c(src.At(x, y));
        return glm::vec4(glm::vec3(c) * (c.a / 255.f), c.a);
    };
    return glm::mix(glm::mix(pm(x0, y0), pm(x1, y0), tx), glm::mix(pm(x0, y1), pm(x1, y1), tx), ty);
}

void SheetCanvas::Blend(int x, int y, glm::vec4 c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    glm::vec4 dst(image_.At(x, y));
    float a = c.a / 255.f;
    glm::vec3 rgb = glm::vec3(c) + glm::vec3(dst) * (1 - a);
    float outA = c.a + dst.a * (1 - a);
    image_.Set(x, y, glm::u8vec4(glm::clamp(glm::vec4(rgb, outA), 0.f, 255.f)));
}

namespace {

// Maps a destination offset along one axis to a source coordinate: the two borders keep their
// (scaled) size and the middle of the source stretches over what is left.
float MapAxis(float d, float dstLen, float srcLen, float lo, float hi, float scale) {
    float dlo = lo * scale, dhi = hi * scale;
    if (dlo + dhi > dstLen && dlo + dhi > 0) {
        float k = dstLen / (dlo + dhi);
        dlo *= k;
        dhi *= k;
    }
    if (d < dlo) return d / dlo * lo;
    if (d >= dstLen - dhi) return srcLen - (dstLen - d) / dhi * hi;
    float mid = dstLen - dlo - dhi;
    return lo + (d - dlo) / std::max(mid, 1e-3f) * (srcLen - lo - hi);
}

}  // namespace

void SheetCanvas::Draw(const eng::Picture& src, int x, int y, int w, int h, glm::vec4 border,
                       float borderScale, glm::vec4 tint) {
    if (src.Empty() || w <= 0 || h <= 0) return;
    bool sliced = border != glm::vec4(0);
    for (int j = 0; j < h; ++j) {
        float dy = j + 0.5f;
        // Border order is left, bottom, right, top; rows here run from the top.
        float v = sliced ? MapAxis(dy, float(h), float(src.height), border.w, border.y, borderScale)
                         : dy / h * src.height;
        for (int i = 0; i < w; ++i) {
            float dx = i + 0.5f;
            float u = sliced ? MapAxis(dx, float(w), float(src.width), border.x, border.z, borderScale)
                             : dx / w * src.width;
            Blend(x + i, y + j, Sample(src, u, v) * tint);
        }
    }
}

}  // namespace art

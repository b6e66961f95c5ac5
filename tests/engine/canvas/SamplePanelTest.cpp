// Draws a sample panel (a rounded sliced panel with depth and a shadow, an icon, a radial timer, a
// half-round gauge, a bar and a clipped list) through the whole canvas path into pixels, checks a few
// of them and writes the picture to the test temp folder for a person to look at.
#include <cmath>
#include <functional>
#include <memory>

#include "CanvasFixture.h"
#include "SoftRaster.h"
#include "engine/canvas/RectMask.h"

namespace canvas_test {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

float RoundedBoxDistance(vec2 p, vec2 half, float r) {
    vec2 q = glm::abs(p) - half + r;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

std::shared_ptr<eng::Sprite> MakeSprite(SoftTextures& store, int size, vec4 border,
                                        const std::function<vec4(vec2)>& shade) {
    std::vector<uint8_t> px(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // p: pixel centre with y up, origin at the centre; rows run from the bottom.
            vec2 p(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            vec4 c = glm::clamp(shade(p), 0.0f, 1.0f) * 255.0f + 0.5f;
            for (int k = 0; k < 4; ++k) px[(size_t(y) * size + x) * 4 + k] = uint8_t(c[k]);
        }
    }
    auto s = std::make_shared<eng::Sprite>();
    s->texture = store.CreateTexture({size, size, eng::TextureFormat::Rgba8}, px.data());
    s->size = vec2(size);
    s->border = border;
    return s;
}

vec4 Over(vec4 top, vec4 under) {
    float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return vec4(0);
    return vec4((vec3(top) * top.a + vec3(under) * under.a * (1 - top.a)) / a, a);
}

class SamplePanel : public CanvasFixture {};

TEST_F(SamplePanel, DrawsAndClipsAsDesigned) {
    const glm::ivec2 target(1280, 720);
    system.SetScreenSize(target);
    SoftTextures store;

    // A painted-wood panel: a darker lip along the bottom gives it depth; a light rim on top.
    auto panel = MakeSprite(store, 96, vec4(36), [](vec2 p) {
        float shape = std::clamp(0.5f - RoundedBoxDistance(p, vec2(46), 26), 0.0f, 1.0f);
        float face = std::clamp(0.5f - RoundedBoxDistance(p - vec2(0, 5), vec2(46, 41), 24), 0.0f, 1.0f);
        float rim =
            std::clamp(0.5f - std::abs(RoundedBoxDistance(p - vec2(0, 5), vec2(43, 38), 21)), 0.0f, 1.0f);
        vec4 lip(0.55f, 0.33f, 0.18f, shape);
        vec4 body = Over(vec4(1, 1, 1, rim * 0.6f), vec4(1, 1, 1, face));
        return Over(body, lip);
    });
    auto soft = MakeSprite(store, 96, vec4(40), [](vec2 p) {
        float d = RoundedBoxDistance(p, vec2(40), 24);
        return vec4(0, 0, 0, std::clamp(1 - (d + 8) / 16, 0.0f, 1.0f));
    });
    auto star = MakeSprite(store, 128, vec4(0), [](vec2 p) {
        float a = std::atan2(p.y, p.x) - 3.14159265f / 2;
        float r = glm::length(p);
        float spike = 0.5f + 0.5f * std::cos(5 * a);
        float edge = 30 + 28 * std::pow(spike, 2.0f);
        float inside = std::clamp(edge - r, 0.0f, 1.0f);
        float outline = std::clamp(edge - r - 5, 0.0f, 1.0f);
        return Over(vec4(1.0f, 0.82f, 0.25f, outline), vec4(0.6f, 0.32f, 0.1f, inside));
    });
    auto ring = MakeSprite(store, 128, vec4(0), [](vec2 p) {
        float r = glm::length(p);
        return vec4(1, 1, 1, std::clamp(std::min(r - 40, 60 - r) + 0.5f, 0.0f, 1.0f));
    });
    auto disc = MakeSprite(store, 128, vec4(0), [](vec2 p) {
        return vec4(1, 1, 1, std::clamp(60.5f - glm::length(p), 0.0f, 1.0f));
    });
    auto halfDisc = std::make_shared<eng::Sprite>(*disc);
    halfDisc->uvMin = {0, 0.5f};
    halfDisc->size = {128, 64};

    auto& canvas = MakeCanvas();
    auto image = [&](eng::GameObject& parent, const char* name, vec2 size, vec2 pos,
                     std::shared_ptr<eng::Sprite> sprite, vec4 color) -> eng::Image& {
        auto& img = MakeImage(parent, name, size, pos);
        img.SetSprite(std::move(sprite));
        img.color = color;
        return img;
    };
    auto& shadow = image(canvas.Object(), "Shadow", {1000, 660}, {14, -22}, soft, vec4(0, 0, 0, 0.45f));
    shadow.type = eng::ImageType::Sliced;
    auto& body = image(canvas.Object(), "Panel", {960, 620}, {0, 0}, panel, vec4(0.98f, 0.9f, 0.76f, 1));
    body.type = eng::ImageType::Sliced;
    body.pixelsPerUnitMultiplier = 0.6f;  // thicker rounded corners

    auto& banner = image(body.Object(), "Banner", {560, 110}, {0, 250}, panel, vec4(0.85f, 0.3f, 0.25f, 1));
    banner.type = eng::ImageType::Sliced;

    auto& icon = image(body.Object(), "Icon", {260, 200}, {-300, 70}, star, vec4(1));
    icon.preserveAspect = true;

    image(body.Object(), "TimerBack", {220, 220}, {0, 70}, ring, vec4(0.55f, 0.45f, 0.35f, 0.35f));
    auto& timer = image(body.Object(), "Timer", {220, 220}, {0, 70}, ring, vec4(0.15f, 0.6f, 0.6f, 1));
    timer.type = eng::ImageType::Filled;
    timer.fillMethod = eng::FillMethod::Radial360;
    timer.fillOrigin = 2;  // from the top, clockwise
    timer.fillAmount = 0.65f;

    image(body.Object(), "GaugeBack", {240, 120}, {300, 20}, halfDisc, vec4(0.55f, 0.45f, 0.35f, 0.35f));
    auto& gauge =
        image(body.Object(), "Gauge", {240, 120}, {300, 20}, halfDisc, vec4(0.95f, 0.55f, 0.15f, 1));
    gauge.type = eng::ImageType::Filled;
    gauge.fillMethod = eng::FillMethod::Radial180;
    gauge.fillOrigin = 0;
    gauge.fillClockwise = true;  // sweeps from the left, as a needle would
    gauge.fillAmount = 0.4f;

    auto& track = image(body.Object(), "Track", {760, 56}, {0, -120}, panel, vec4(0.42f, 0.26f, 0.16f, 1));
    track.type = eng::ImageType::Sliced;
    track.pixelsPerUnitMultiplier = 1.5f;
    auto& bar = image(track.Object(), "Bar", {720, 28}, {0, 2}, nullptr, vec4(0.35f, 0.75f, 0.3f, 1));
    bar.type = eng::ImageType::Filled;
    bar.fillMethod = eng::FillMethod::Horizontal;
    bar.fillAmount = 0.7f;

    auto& list = MakeElement(body.Object(), "List", {760, 100}, {0, -225});
    list.Object().AddComponent<eng::RectMask>();
    for (int i = 0; i < 4; ++i) {
        auto& row = image(list.Object(), "Row", {170, 150}, {-285.0f + i * 190, -10}, panel,
                          i % 2 ? vec4(0.3f, 0.5f, 0.8f, 1) : vec4(0.95f, 0.75f, 0.3f, 1));
        row.type = eng::ImageType::Sliced;
    }

    SoftImage img(target.x, target.y, vec4(0.16f, 0.2f, 0.24f, 1));
    img.Draw(Draw(target), store);
    std::string path = ::testing::TempDir() + "canvas_sample_panel.png";
    ASSERT_TRUE(img.WritePng(path));
    std::printf("sample panel: %s\n", path.c_str());

    auto pixel = [&](float cx, float cy) {  // canvas units, origin at the centre
        vec2 p = canvas.CanvasToScreen({cx, cy});
        return vec3(img.At(int(p.x), int(p.y)));
    };
    auto near = [](vec3 a, vec3 b) { return glm::length(a - b) < 0.08f; };
    vec3 cream(0.98f, 0.9f, 0.76f);
    EXPECT_TRUE(near(pixel(-200, -60), cream));   // the panel's face
    EXPECT_FALSE(near(pixel(-478, 308), cream));  // its rounded corner lets the back through
    EXPECT_TRUE(near(pixel(0, 70 + 100), vec3(0.15f, 0.6f, 0.6f)) ||  // the timer ring starts at the top
                near(pixel(1, 70 + 100), vec3(0.15f, 0.6f, 0.6f)));
    EXPECT_TRUE(near(pixel(100, 70), vec3(0.15f, 0.6f, 0.6f)));          // a quarter turn: filled
    EXPECT_FALSE(near(pixel(-71, 70 + 71), vec3(0.15f, 0.6f, 0.6f)));    // seven eighths: not yet
    EXPECT_TRUE(near(pixel(-300 + 0, 70), vec3(1.0f, 0.82f, 0.25f)));    // the icon's middle
    EXPECT_TRUE(near(pixel(-300, -120 + 2), vec3(0.35f, 0.75f, 0.3f)));  // bar filled at 30 %
    EXPECT_FALSE(near(pixel(300, -120 + 2), vec3(0.35f, 0.75f, 0.3f)));  // not at 90 %
    // The list's rows overflow their mask at the bottom and are cut there.
    EXPECT_TRUE(near(pixel(-285, -225), vec3(0.95f, 0.75f, 0.3f)));
    EXPECT_FALSE(near(pixel(-285, -225 - 70), vec3(0.95f, 0.75f, 0.3f)));
}

}  // namespace
}  // namespace canvas_test

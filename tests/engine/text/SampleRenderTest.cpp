// Draws sample paragraphs in the four languages into a picture, to be looked at: every glyph present,
// lines broken where each script allows, nothing outside its box.
#include <gtest/gtest.h>

#include <filesystem>

#include "MemoryTextureStore.h"
#include "QuadPainter.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextEngine.h"

namespace {

using testing_text::MemoryTextureStore;
using testing_text::QuadPainter;

// Where the pictures go: the build's test output folder, not the folder the test runs in.
std::string OutputPath(const char* name) {
    // Creates missing parent folders too, and does nothing when the folder is already there.
    std::filesystem::create_directories(JIFFY_TEST_OUTPUT);
    return std::string(JIFFY_TEST_OUTPUT) + "/" + name;
}

// A round button glyph, drawn in code: a dark disc with a light ring.
eng::TextureId MakeButtonSprite(MemoryTextureStore& store) {
    constexpr int kSize = 64;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measures from the texel's centre to the middle of the disc at (32, 32).
            const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(kSize / 2.0f));
            // Softens the rim over one texel: opaque up to a distance of 31, half at 31.5, clear
            // from 32 outwards.
            const float disc = std::clamp(kSize / 2.0f - d, 0.0f, 1.0f);
            // True beyond a distance of 25, which makes the ring the outer 7 texels.
            const bool ring = d > kSize / 2.0f - 7;
            uint8_t* p = &rgba[(y * kSize + x) * 4];
            p[0] = ring ? 250 : 60;
            p[1] = ring ? 200 : 170;
            p[2] = ring ? 60 : 90;
            p[3] = static_cast<uint8_t>(disc * 255);
        }
    }
    // The format stays at its default, which has to be a four-byte one for the data to be read
    // whole.
    eng::TextureDesc desc;
    desc.width = desc.height = kSize;
    return store.CreateTexture(desc, rgba.data());
}

struct Sample {
    eng::TextLanguage language;
    const char* heading;
    const char* body;
};

TEST(SampleRender, FourLanguagesIntoOnePicture) {
    const Sample samples[] = {
        {eng::TextLanguage::English, "Wind-Up Workshop",
         "Wind up your toys and beat the clock! Clear each stage in time to earn medals, then spend your "
         "points on new icons and title words. Press <sprite name=pad.south> to start."},
        {eng::TextLanguage::Japanese, "ぜんまい工房",
         "ぜんまいを巻いて、時間内にステージをクリアしよう！メダルを集めたら、ポイントで新しいアイコンや"
         "称号を手に入れよう。「準備はいい？」<sprite name=pad.south>でスタート。"},
        {eng::TextLanguage::SimplifiedChinese, "发条工坊",
         "上紧发条，在时间内通关每个关卡！收集奖牌，再用积分换取新的图标和称号。“准备好了吗？”"
         "按<sprite name=pad.south>开始。Stage 12 – 3:05.27"},
        {eng::TextLanguage::TraditionalChinese, "發條工坊",
         "上緊發條，在時間內通關每個關卡！收集獎牌，再用積分換取新的圖示和稱號。「準備好了嗎？」"
         "按<sprite name=pad.south>開始。"},
    };
    constexpr int kWidth = 1280, kHeight = 800;
    // About 0.667, so the 800 pixels of height stand for 1200 canvas units.
    constexpr float kScale = kWidth / 1920.0f;  // a 1920-unit canvas drawn at 1280x800
    const glm::vec2 box{900, 520};
    QuadPainter painter(kWidth, kHeight, {236, 226, 206, 255});
    // Shared by the four engines and the button sprite, so the painter finds every quad's texture
    // in one place.
    MemoryTextureStore store;
    const eng::TextureId button = MakeButtonSprite(store);
    for (int i = 0; i < 4; ++i) {
        // Lives for one pass of the loop, so its layouts are painted before the pass ends, while
        // its textures are still in use.
        eng::TextEngine engine(store);
        std::string error;
        ASSERT_TRUE(engine.Init(eng::FontTable::Standard(), samples[i].language, error)) << error;
        engine.SetSpriteSheet("", [&](const std::string& name, eng::InlineSprite& out) {
            // Returning false reports an unknown name; the check on missingSprites below expects
            // that this never happens.
            if (name != "pad.south") return false;
            out.texture = button;
            return true;
        });
        // Column from i % 2, row from the whole-number i / 2. For i = 3 this gives (980, 40), and
        // since y runs upwards, the first two samples are in the top row.
        const glm::vec2 corner{40.0f + (i % 2) * 940.0f, 620.0f - (i / 2) * 580.0f};  // canvas units
        const glm::vec2 origin = corner * kScale;
        // Has to come before the text, which is blended over it.
        painter.Fill(glm::ivec2(origin), glm::ivec2(origin + box * kScale), {255, 250, 240, 255});

        eng::TextStyle heading;
        heading.font = "heading";
        heading.size = 60;
        heading.alignX = eng::TextAlignX::Center;
        // Margins are left, top, right, bottom.
        heading.margins = {24, 20, 24, 0};
        heading.color = {0.75f, 0.28f, 0.12f, 1};
        const auto top = engine.Layout(samples[i].heading, heading, box, kScale);
        painter.Paint(store, *top, origin, kScale);

        eng::TextStyle body;
        body.size = 36;  // 24 pixels at this resolution
        // Heading and body are laid out in the same box, so the top margin of 110 keeps the body
        // below the heading.
        body.margins = {24, 110, 24, 20};
        // A share of the font size: 0.1 * 36 adds 3.6 units between lines.
        body.lineSpacing = 0.1f;
        body.color = {0.22f, 0.16f, 0.12f, 1};
        const auto text = engine.Layout(samples[i].body, body, box, kScale);
        painter.Paint(store, *text, origin, kScale);
        // A count above 0 means that some character was in no font of its chain.
        EXPECT_EQ(text->missingGlyphs + top->missingGlyphs, 0) << samples[i].body;
        EXPECT_EQ(text->missingSprites, 0);
        EXPECT_FALSE(text->overflows) << samples[i].body;
        // Fewer lines would mean that the paragraph was hardly wrapped, leaving the line breaks
        // untested.
        EXPECT_GE(text->lineCount, 3);
    }
    // The picture is written even when an EXPECT above failed, so it can help to find the cause; a
    // failed ASSERT ends the test before this.
    ASSERT_TRUE(painter.SavePng(OutputPath("text_samples.png")));
}

}  // namespace

namespace {

// One line at three resolutions, each rasterised at its own pixel size: all three should be crisp.
TEST(SampleRender, OneLineAtThreeScales) {
    MemoryTextureStore store;
    eng::TextEngine engine(store);
    std::string error;
    ASSERT_TRUE(engine.Init(eng::FontTable::Standard(), eng::TextLanguage::Japanese, error)) << error;
    // Sized for the largest line: at scale 2 the box is 590 * 2 = 1180 pixels wide and starts at x
    // 10.
    QuadPainter painter(1200, 420, {255, 250, 240, 255});
    eng::TextStyle style;
    style.size = 27;
    style.color = {0.22f, 0.16f, 0.12f, 1};
    const float scales[] = {0.5f, 1.0f, 2.0f};
    float y = 420;
    for (float scale : scales) {
        const glm::vec2 box{590, 48};
        // Moves down by the box's height in pixels and a gap of 12, from the top edge at 420. The
        // three boxes therefore start at 384, 324 and 216, and `y` is the bottom edge that Paint
        // expects.
        y -= box.y * scale + 12;
        const auto layout = engine.Layout("Medals 3:05.27 メダルを集めよう", style, box, scale);
        // The box grows with the scale, so the line has to fit equally at all three.
        EXPECT_FALSE(layout->overflows);
        painter.Paint(store, *layout, {10, y}, scale);
    }
    ASSERT_TRUE(painter.SavePng(OutputPath("text_scales.png")));
}

}  // namespace

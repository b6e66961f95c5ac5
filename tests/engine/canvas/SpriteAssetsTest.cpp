/*
 * Checks that a sprite key resolves either to a whole texture or to a JSON description of a region
 * of one, and that bad keys are logged. The fixture writes the descriptions to a temp folder and
 * makes a blank atlas; the test loads from them directly and through an image, then repeats the
 * region with the other row order.
 */
#include <filesystem>
#include <fstream>

#include "CanvasFixture.h"
#include "SoftRaster.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/SpriteAssets.h"

namespace canvas_test {
namespace {

class SpriteAssets : public CanvasFixture {
protected:
    void SetUp() override {
        root = std::filesystem::path(::testing::TempDir()) / "canvas_sprite_content";
        // Clears what an earlier run left, so that the store sees only the files written below.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "ui");
        Write("ui/panel.sprite.json",
              R"({"texture": "ui/atlas", "rect": [64, 0, 96, 64], "border": [20, 10, 20, 10]})");
        // The key "borders" is wrong on purpose: the test expects the log to name it.
        Write("ui/bad.sprite.json", R"({"texture": "ui/atlas", "borders": [1, 2, 3, 4]})");
        atlas = textures.CreateTexture({256, 128, eng::TextureFormat::Rgba8}, nullptr);
    }
    void Write(const std::string& key, const std::string& text) { std::ofstream(root / key) << text; }

    std::filesystem::path root;
    SoftTextures textures;
    eng::TextureId atlas = 0;
};

TEST_F(SpriteAssets, TexturesAndDescriptionsByKey) {
    eng::AssetStore store(root.string());
    // "ui/panel" gets no texture here, so its sprite has to come from the description file.
    auto resolve = [&](const std::string& key) { return key == "ui/atlas" ? atlas : eng::kNoTexture; };
    eng::RegisterSpriteAssets(store, resolve, textures, eng::TextureRows::BottomFirst);
    world.SetService<eng::AssetStore>(&store);

    auto whole = store.Load<eng::Sprite>("ui/atlas");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->texture, atlas);
    EXPECT_EQ(whole->size, glm::vec2(256, 128));
    EXPECT_EQ(whole->uvMax, glm::vec2(1));

    auto panel = store.Load<eng::Sprite>("ui/panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->size, glm::vec2(96, 64));
    // u runs from 64 / 256 = 0.25 to (64 + 96) / 256 = 0.625, v from 0 to 64 / 128 = 0.5.
    ExpectNear(panel->uvMin, {0.25f, 0});
    ExpectNear(panel->uvMax, {0.625f, 0.5f});
    EXPECT_EQ(panel->border, glm::vec4(20, 10, 20, 10));

    // An image names its sprite by key; an unknown description key is an error naming the file.
    auto& canvas = MakeCanvas();
    auto& image = MakeImage(canvas.Object(), "Panel", {100, 100});
    image.sprite = "ui/panel";
    ASSERT_TRUE(image.CurrentSprite());
    EXPECT_EQ(image.CurrentSprite()->texture, atlas);

    std::string logged;
    int sink = eng::Log::AddSink([&](eng::LogLevel, std::string_view text) { logged = std::string(text); });
    image.sprite = "ui/bad";
    EXPECT_FALSE(image.CurrentSprite());
    EXPECT_NE(logged.find("ui/bad.sprite.json"), std::string::npos) << logged;
    EXPECT_NE(logged.find("borders"), std::string::npos) << logged;
    image.sprite = "ui/none";
    EXPECT_FALSE(image.CurrentSprite());
    EXPECT_NE(logged.find("ui/none"), std::string::npos) << logged;
    eng::Log::RemoveSink(sink);
    // The world belongs to the fixture and outlives the local store, so the pointer is taken back
    // before the test ends.
    world.SetService<eng::AssetStore>(nullptr);

    // Pictures uploaded top row first: the same region, its v range reversed.
    eng::AssetStore flipped(root.string());
    eng::RegisterSpriteAssets(flipped, resolve, textures, eng::TextureRows::TopFirst);
    auto upside = flipped.Load<eng::Sprite>("ui/panel");
    ASSERT_TRUE(upside);
    // Each v becomes 1 - v: 0 turns into 1 and 0.5 stays, so uvMin.y is now the larger one.
    ExpectNear(upside->uvMin, {0.25f, 1});
    ExpectNear(upside->uvMax, {0.625f, 0.5f});
}

}  // namespace
}  // namespace canvas_test

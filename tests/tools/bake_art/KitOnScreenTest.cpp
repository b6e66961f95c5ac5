// The art kit through the engine: every sprite loads through the canvas's own sprite loader, and a
// stage-select screen composed from the kit, with real text, is drawn at 1280x800 for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Text.h"
#include "engine/platform/Host.h"
#include "engine/render/Picture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kContent = std::string(JIFFY_SOURCE_DIR) + "/content/";

eng::Host* SharedHost() {
    // Kept for the run: closing the last window unloads the GL driver, whose own leftovers the leak
    // checker would report.
    static eng::Host* host = [] {
        eng::HostOptions options;
        options.contentRoot = kContent;
        options.size = {1280, 800};
        options.showWindow = false;
        options.needDisplay = false;
        options.realtimeAudio = false;
        options.pumpEvents = false;
        auto* h = new eng::Host(options);
        std::string error;
        EXPECT_TRUE(h->Start(error)) << error;
        return h;
    }();
    return host;
}

// A canvas element centred at (x, y) units from its parent's centre.
json Node(const std::string& name, float x, float y, float w, float h, json components,
          json children = json::array()) {
    json rect = {{"type", "RectTransform"},
                 {"anchorMin", {0.5, 0.5}},
                 {"anchorMax", {0.5, 0.5}},
                 {"anchoredPosition", {x, y}},
                 {"sizeDelta", {w, h}}};
    components.insert(components.begin(), rect);
    return {{"name", name}, {"components", components}, {"children", children}};
}

json Sprite(const std::string& key, bool sliced, const std::string& colour = "") {
    json c = {{"type", "Image"}, {"sprite", "art/ui/" + key}, {"imageType", sliced ? "sliced" : "simple"}};
    if (!colour.empty()) c["color"] = colour;
    return c;
}

json Label(const std::string& text, const std::string& font, int size, const std::string& colour,
           const std::string& alignX = "center") {
    return {{"type", "Text"},  {"text", text},     {"font", font},      {"fontSize", size},
            {"color", colour}, {"alignX", alignX}, {"alignY", "middle"}};
}

// A stage select of the board world: points tag, title ribbon, a grid of stage slots in their states on
// a wooden board, three buttons and the bottom bar with button glyphs.
json Screen() {
    const std::string paper = "#F7EDD8", ink = "#2B1D14";
    json kids = json::array();
    kids.push_back(Node("Wall", 0, 0, 1920, 1200, {Sprite("white", false, "#5E4030")}));
    kids.push_back(Node("Board", 0, -10, 1520, 760, {Sprite("panel_wood", true)},
                        {Node("Grain", 0, 0, 1440, 680, {Sprite("grain_wood", false)})}));
    kids.push_back(Node("Title", 0, 470, 860, 136, {Sprite("banner", true)},
                        {Node("Text", 0, 8, 700, 104, {Label("The Board", "heading", 68, paper)})}));
    kids.push_back(Node("Points", -730, 480, 380, 84, {Sprite("panel_tag", true)},
                        {Node("Coin", -90, 0, 64, 64, {Sprite("icons/coin", false)}),
                         Node("Count", 50, 0, 200, 76, {Label("12,480", "numbers", 48, ink, "left")})}));
    kids.push_back(Node("Gauge", 700, 480, 420, 88, {Sprite("gauge_frame", true)},
                        {Node("Fill", 0, 0, 320, 28,
                              {{{"type", "Image"},
                                {"sprite", "art/ui/gauge_fill"},
                                {"imageType", "filled"},
                                {"fillMethod", "horizontal"},
                                {"fillAmount", 0.62}}})}));
    const char* states[] = {"cleared", "cleared", "normal", "focused", "normal",
                            "normal",  "pressed", "locked", "locked",  "locked"};
    for (int i = 0; i < 10; ++i) {
        float x = -520 + (i % 5) * 260.f, y = 170 - (i / 5) * 270.f;
        json inside = json::array();
        if (std::string(states[i]) == "locked") {
            inside.push_back(Node("Lock", 0, 4, 88, 88, {Sprite("icons/lock", false)}));
        } else {
            inside.push_back(
                Node("Number", 0, 8, 140, 110, {Label(std::to_string(i + 1), "numbers", 72, paper)}));
            const char* medal = i < 2 ? "medal_gold" : (i == 2 ? "medal_silver" : "medal_empty");
            inside.push_back(Node("Medal", 60, -60, 56, 56, {Sprite(std::string("icons/") + medal, false)}));
        }
        kids.push_back(Node("Slot" + std::to_string(i + 1), x, y, 208, 216,
                            {Sprite("slot_" + std::string(states[i]), true)}, inside));
    }
    struct B {
        const char* sprite;
        const char* icon;
        const char* text;
        const char* colour;
        float x;
    };
    for (const B& b : {B{"button_primary_focused", "icons/play", "Play", "#F7EDD8", -420},
                       B{"button_board_normal", "icons/record", "Records", "#F7EDD8", 0},
                       B{"button_light_normal", "icons/gear", "Options", "#2B1D14", 420}}) {
        kids.push_back(Node(b.text, b.x, -330, 380, 120, {Sprite(b.sprite, true)},
                            {Node("Icon", -110, 4, 64, 64, {Sprite(b.icon, false)}),
                             Node("Text", 40, 6, 220, 70, {Label(b.text, "heading", 46, b.colour)})}));
    }
    kids.push_back(
        Node("Bar", 0, -545, 1940, 130, {Sprite("panel_dark", true)},
             {Node("Confirm", -840, 0, 56, 56, {Sprite("glyphs/pad_a/face_south", false)}),
              Node("ConfirmText", -700, 0, 200, 50, {Label("Select", "body", 40, paper, "left")}),
              Node("Cancel", -520, 0, 56, 56, {Sprite("glyphs/pad_a/face_east", false)}),
              Node("CancelText", -380, 0, 200, 50, {Label("Back", "body", 40, paper, "left")}),
              Node("Hint", 400, 0, 900, 50,
                   {Label("Clear every stage of a world to open the next one.", "body", 30, paper)})}));
    return {{"name", "KitScreen"},
            {"layer", "ui"},
            {"components",
             {{{"type", "Canvas"}, {"sortOrder", 10}},
              {{"type", "CanvasScaler"}, {"referenceResolution", {1920, 1200}}},
              {{"type", "RectTransform"}}}},
            {"children", kids}};
}

TEST(KitOnScreen, EverySpriteLoadsThroughTheCanvasLoader) {
    eng::Host* host = SharedHost();
    int loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kContent + "art/ui")) {
        const std::string path = entry.path().string();
        const std::string suffix = ".sprite.json";
        if (path.size() < suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string key = path.substr(kContent.size(), path.size() - kContent.size() - suffix.size());
        SCOPED_TRACE(key);
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        json desc = json::parse(ss.str());
        auto sprite = eng::SpriteLibrary::Load(host->GetWorld(), key);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->pixelsPerUnit, desc["pixelsPerUnit"].get<float>());
        if (desc.contains("border")) {
            EXPECT_EQ(sprite->border,
                      glm::vec4(desc["border"][0], desc["border"][1], desc["border"][2], desc["border"][3]));
        }
        EXPECT_GT(sprite->size.x, 0);
        ++loaded;
    }
    EXPECT_GT(loaded, 100);
}

TEST(KitOnScreen, StageSelectComposedFromTheKit) {
    eng::Host* host = SharedHost();
    if (!host->CanDraw()) GTEST_SKIP() << "no display to draw on";
    eng::LayerNames::Set({"default", "ui"});
    eng::World& world = host->GetWorld();
    std::string error;
    auto prefab = eng::Prefab::Parse(
        Screen().dump(), "kit_screen.json",
        [&](const std::string& k, std::string& e) { return host->Assets().TryLoad<eng::Prefab>(k, e); },
        error);
    ASSERT_TRUE(prefab) << error;
    eng::GameObject* ui = prefab->Instantiate(world);
    ASSERT_TRUE(ui);
    for (int i = 0; i < 3; ++i) host->Frame(1.0f / 60, true);

    for (const char* label : {"Title/Text", "Points/Count", "Play/Text", "Records/Text", "Options/Text",
                              "Bar/Hint", "Slot1/Number"}) {
        SCOPED_TRACE(label);
        auto* text = ui->FindChild(label)->GetComponent<eng::Text>();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Layout().missingGlyphs, 0);
        EXPECT_FALSE(text->Layout().overflows);
    }
    fs::create_directories(JIFFY_TEST_OUTPUT);
    const std::string path = std::string(JIFFY_TEST_OUTPUT) + "/art_kit_screen.png";
    ASSERT_TRUE(host->Screenshot(path, error)) << error;
    eng::Picture shot;
    ASSERT_TRUE(eng::Picture::Load(path, shot, error)) << error;
    EXPECT_EQ(shot.width, 1280);
    // The focused slot (the fourth) stands out from its unfocused neighbour by its bright ring. Slot
    // centres are in canvas units from the screen's centre; the canvas is 1920 x 1200 units here.
    auto ringPixels = [&](float sx, float sy) {
        const float k = shot.width / 1920.f;
        const int cx = int((960 + sx) * k), cy = int((600 - sy) * k), half = int(125 * k);
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                glm::u8vec4 c = shot.At(x, y);
                if (c.r > 220 && c.g > 170 && c.b < 100) ++n;
            }
        return n;
    };
    const int focused = ringPixels(260, 170), plain = ringPixels(520, 170);
    EXPECT_GT(focused, 800) << "no focus ring to be seen";
    EXPECT_LT(plain, focused / 10);
    world.Destroy(*ui);
    host->Frame(1.0f / 60, false);
}

}  // namespace

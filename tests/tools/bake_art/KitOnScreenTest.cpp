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

// Drives the art kit through a real engine host, in two ways. One test walks the sprite
// descriptions on disk and compares what the engine loads with the JSON beside it. The other two
// compose a screen as a JSON tree from Node, Sprite and Label, wrap it with CanvasRoot and hand it
// to Draw, which parses it as a prefab, runs frames, checks the labels and returns the saved
// screenshot. The tests share one host and its world, so Draw must remove its screen before it
// ends.
const std::string kContent = std::string(JIFFY_SOURCE_DIR) + "/content/";

// The lambda initialises a static, so the host is built on the first call and later calls return
// the same pointer. A failed start is reported in whichever test calls first.
eng::Host* SharedHost() {
    // Kept for the run: closing the last window unloads the GL driver, whose own leftovers the leak
    // checker would report.
    static eng::Host* host = [] {
        eng::HostOptions options;
        options.contentRoot = kContent;
        // Has the same 16:10 shape as the 1920 x 1200 reference canvas, so one canvas unit is 2/3
        // of a pixel on both axes.
        options.size = {1280, 800};
        options.showWindow = false;
        // Lets the host start on a machine without a display. The drawing tests ask CanDraw()
        // themselves and skip; the sprite loading test runs either way.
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
    // With both anchors at the middle of the parent, anchoredPosition is an offset from the
    // parent's centre and sizeDelta is the full size. Positive y is up.
    json rect = {{"type", "RectTransform"},
                 {"anchorMin", {0.5, 0.5}},
                 {"anchorMax", {0.5, 0.5}},
                 {"anchoredPosition", {x, y}},
                 {"sizeDelta", {w, h}}};
    // `components` must be a JSON array, as inserting at its beginning throws for an object.
    // Callers therefore wrap even a single component in braces.
    components.insert(components.begin(), rect);
    return {{"name", name}, {"components", components}, {"children", children}};
}

// `key` is relative to art/ui and has no file suffix. `sliced` is for sprites stretched to
// arbitrary rectangles with their borders kept; icons and glyphs pass false.
json Sprite(const std::string& key, bool sliced, const std::string& colour = "") {
    json c = {{"type", "Image"}, {"sprite", "art/ui/" + key}, {"imageType", sliced ? "sliced" : "simple"}};
    if (!colour.empty()) c["color"] = colour;
    return c;
}

// Text is centred in its box unless told otherwise. Labels that follow an icon pass "left", so
// they start at the same place whatever their length.
json Label(const std::string& text, const std::string& font, int size, const std::string& colour,
           const std::string& alignX = "center") {
    return {{"type", "Text"},  {"text", text},     {"font", font},      {"fontSize", size},
            {"color", colour}, {"alignX", alignX}, {"alignY", "middle"}};
}

// Positions in both screens are in units of this 1920 x 1200 reference, and the pixel check in the
// stage select test relies on it. The layer name must be one that Draw registers.
json CanvasRoot(json children) {
    return {{"name", "KitScreen"},
            {"layer", "ui"},
            {"components",
             {{{"type", "Canvas"}, {"sortOrder", 10}},
              {{"type", "CanvasScaler"}, {"referenceResolution", {1920, 1200}}},
              {{"type", "RectTransform"}}}},
            {"children", children}};
}

// A stage select of the board world: points tag, title ribbon, a grid of stage slots in their states on
// a wooden board, three buttons and the bottom bar with button glyphs.
json StageSelect() {
    const std::string paper = "#F7EDD8", ink = "#2B1D14";
    json kids = json::array();
    // The wall covers the whole canvas and so goes first, before the board. The slots are added
    // later as siblings of the board, not as its children, so their positions count from the
    // screen's centre.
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
    // One entry per slot, each completing a "slot_" sprite name. The order matters to the test:
    // index 3 is the focused slot and index 4 its normal neighbour, and their positions are
    // repeated there as numbers.
    const char* states[] = {"cleared", "cleared", "normal", "focused", "normal",
                            "normal",  "pressed", "locked", "locked",  "locked"};
    for (int i = 0; i < 10; ++i) {
        // Five columns 260 apart and two rows 270 apart; the row needs the integer division. For
        // example i = 3 gives (260, 170), i = 4 gives (520, 170) and i = 7 gives (0, -100).
        float x = -520 + (i % 5) * 260.f, y = 170 - (i / 5) * 270.f;
        json inside = json::array();
        // Converted to a string so that the characters are compared, not the pointers. A locked
        // slot gets only a padlock, so slots 8 to 10 have no Number child that a label path could
        // name.
        if (std::string(states[i]) == "locked") {
            inside.push_back(Node("Lock", 0, 4, 88, 88, {Sprite("icons/lock", false)}));
        } else {
            inside.push_back(
                Node("Number", 0, 8, 140, 110, {Label(std::to_string(i + 1), "numbers", 72, paper)}));
            // Slots 1 and 2 show gold, 3 silver and 4 to 7 an empty medal. The two slots whose
            // pixels are compared thus carry the same medal, and it cannot tip the count.
            const char* medal = i < 2 ? "medal_gold" : (i == 2 ? "medal_silver" : "medal_empty");
            inside.push_back(Node("Medal", 60, -60, 56, 56, {Sprite(std::string("icons/") + medal, false)}));
        }
        kids.push_back(Node("Slot" + std::to_string(i + 1), x, y, 208, 216,
                            {Sprite("slot_" + std::string(states[i]), true)}, inside));
    }
    // One row per button. `text` serves as both the label and the node's name, so changing the
    // word also changes the path the test looks up, such as "Play/Text". The colour is set per
    // button because the light one needs dark text.
    struct B {
        const char* sprite;
        const char* icon;
        const char* text;
        const char* colour;
        float x;
    };
    for (const B& b : {B{"button_primary_focused", "icons/play_mono", "Play", "#F7EDD8", -420},
                       B{"button_board_normal", "icons/star_mono", "Records", "#F7EDD8", 0},
                       B{"button_light_normal", "icons/gear", "Options", "#2B1D14", 420}}) {
        kids.push_back(Node(b.text, b.x, -330, 380, 120, {Sprite(b.sprite, true)},
                            {Node("Icon", -110, 4, 64, 64, {Sprite(b.icon, false)}),
                             Node("Text", 40, 6, 220, 70, {Label(b.text, "heading", 46, b.colour)})}));
    }
    // Reaches 10 units past the canvas at the left, right and bottom (-545 - 65 = -610, against an
    // edge at -600), so only its top border is on screen.
    kids.push_back(
        Node("Bar", 0, -545, 1940, 130, {Sprite("panel_dark", true)},
             {Node("Confirm", -840, 0, 56, 56, {Sprite("glyphs/pad_a/face_south", false)}),
              Node("ConfirmText", -700, 0, 200, 50, {Label("Select", "body", 40, paper, "left")}),
              Node("Cancel", -520, 0, 56, 56, {Sprite("glyphs/pad_a/face_east", false)}),
              Node("CancelText", -380, 0, 200, 50, {Label("Back", "body", 40, paper, "left")}),
              Node("Hint", 400, 0, 900, 50,
                   {Label("Clear every stage of a world to open the next one.", "body", 30, paper)})}));
    return CanvasRoot(kids);
}

// Options on a tin plate (tabs, sliders, a scrollbar) beside a results card (medals, a record burst,
// points, a speech bubble), with the keyboard's glyphs in the bottom bar.
json OptionsAndResults() {
    const std::string paper = "#F7EDD8", ink = "#2B1D14";
    json kids = json::array();
    kids.push_back(Node("Wall", 0, 0, 1920, 1200, {Sprite("white", false, "#4F6B5A")}));
    kids.push_back(Node("Pause", -860, 490, 112, 118, {Sprite("button_round_normal", false)},
                        {Node("Icon", 0, 6, 56, 56, {Sprite("icons/pause", false)})}));
    const char* tabs[][2] = {{"tab_normal", "Sound"}, {"tab_selected", "Screen"}, {"tab_focused", "Play"}};
    // The step equals the tab width, so the tabs stand edge to edge at x = -700, -470 and -240.
    // They reach down to y = 302 while the panel's top is at 320, an overlap of 18 units.
    for (int i = 0; i < 3; ++i) {
        kids.push_back(
            Node(std::string("Tab") + tabs[i][1], -700 + i * 230.f, 350, 230, 96, {Sprite(tabs[i][0], true)},
                 {Node("Text", 0, -4, 200, 64, {Label(tabs[i][1], "heading", 40, i == 1 ? ink : paper)})}));
    }
    // These become children of the Options panel, so their positions count from the panel's centre
    // at (-500, -30).
    json rows = json::array();
    const char* names[] = {"Music", "Effects", "Voices"};
    for (int i = 0; i < 3; ++i) {
        float y = 150 - i * 130.f;
        rows.push_back(
            Node(std::string("Row") + names[i], -80, y, 480, 60, {Label(names[i], "body", 40, ink, "left")}));
        rows.push_back(Node(std::string("Track") + names[i], 200, y, 360, 56, {Sprite("bar_track", true)}));
        // Narrowing the fill by 60 and moving its centre left by 30 keeps its left end on the
        // track's, at x = 20. For i = 0, 1, 2 the widths are 180, 240 and 300, so the right ends
        // are at 200, 260 and 320.
        rows.push_back(Node(std::string("Fill") + names[i], 200 - (3 - i) * 30.f, y, 360 - (3 - i) * 60.f, 56,
                            {Sprite("bar_fill", true, "#3B86D6")}));
        // Lands on the right end of the fill, at 380 - (3 - i) * 60. Change this together with the
        // fill, or the knob leaves the end of the bar.
        rows.push_back(Node(std::string("Knob") + names[i], 200 + 180 - (3 - i) * 60.f, y + 4, 80, 88,
                            {Sprite(i == 0 ? "knob_focused" : "knob_normal", false)}));
    }
    rows.push_back(Node("Caption", -20, -260, 620, 50,
                        {Label("Changes are kept at once.", "body", 30, "#5A4232", "left")}));
    rows.push_back(Node("Track", 400, -20, 48, 560, {Sprite("scroll_track", true)}));
    // Spans y = 20 to 220, inside the scroll track's -300 to 260, and is wider than the track.
    rows.push_back(Node("Handle", 400, 120, 64, 200, {Sprite("scroll_handle_normal", true)}));
    kids.push_back(Node("Options", -500, -30, 880, 700, {Sprite("panel_tin", true)}, rows));

    // Children of the Results panel, placed from its centre at (480, 60).
    json card = json::array();
    card.push_back(Node("Heading", 0, 240, 640, 90, {Label("Stage 12 cleared!", "heading", 56, ink)}));
    const char* medals[] = {"icons/medal_bronze", "icons/medal_silver", "icons/medal_gold"};
    // The names come out as MedalA, MedalB and MedalC. The cast is needed because 'A' + i is an
    // int, which cannot be appended to a string with +.
    for (int i = 0; i < 3; ++i)
        card.push_back(Node(std::string("Medal") + char('A' + i), -230 + i * 150.f, 90, 144, 144,
                            {Sprite(medals[i], false)}));
    card.push_back(Node("Burst", 270, 100, 150, 150, {Sprite("burst", false)},
                        {Node("Text", 0, 0, 140, 50, {Label("NEW!", "heading", 34, ink)})}));
    card.push_back(Node("Time", -40, -60, 400, 90, {Label("0:42.18", "numbers", 56, ink)}));
    card.push_back(Node("Clock", -250, -60, 72, 72, {Sprite("icons/clock", false)}));
    card.push_back(Node("Coin", -120, -160, 64, 64, {Sprite("icons/coin", false)}));
    card.push_back(Node("Points", 20, -160, 240, 76, {Label("+350", "numbers", 48, ink, "left")}));
    card.push_back(Node("Badge", 250, -160, 100, 72, {Sprite("badge", true)},
                        {Node("Text", 0, 2, 90, 50, {Label("3", "numbers", 36, paper)})}));
    kids.push_back(Node("Results", 480, 60, 760, 640, {Sprite("panel_paper", true)}, card));
    kids.push_back(Node("Bubble", 480, -400, 700, 190, {Sprite("bubble", true)},
                        {Node("Text", 0, 16, 600, 110,
                              {Label("Two medals more and the next world opens!", "body", 36, ink)})}));
    kids.push_back(Node("Bar", 0, -545, 1940, 130, {Sprite("panel_dark", true)},
                        {Node("Confirm", -820, 0, 96, 64, {Sprite("glyphs/keys/key_return", false)}),
                         Node("ConfirmText", -660, 0, 200, 60, {Label("Next", "body", 40, paper, "left")}),
                         Node("Cancel", -480, 0, 96, 64, {Sprite("glyphs/keys/key_backspace", false)}),
                         Node("CancelText", -320, 0, 200, 60, {Label("Back", "body", 40, paper, "left")}),
                         Node("Move", 0, 0, 96, 64, {Sprite("glyphs/keys/key_arrows", false)}),
                         Node("MoveText", 160, 0, 200, 60, {Label("Choose", "body", 40, paper, "left")}),
                         Node("Click", 420, 0, 64, 64, {Sprite("glyphs/keys/mouse_left", false)}),
                         Node("ClickText", 560, 0, 200, 60, {Label("Pick", "body", 40, paper, "left")})}));
    return CanvasRoot(kids);
}

// Builds a screen, draws a few frames, checks that its labels fit and have every glyph, and saves what
// it looks like at 1280 x 800.
eng::Picture Draw(const json& screen, const std::string& file, std::initializer_list<const char*> labels) {
    eng::Host* host = SharedHost();
    // Both screens put their root on the layer "ui", so the names are set before the prefab is
    // parsed and instantiated.
    eng::LayerNames::Set({"default", "ui"});
    eng::World& world = host->GetWorld();
    std::string error;
    eng::Picture shot;
    // The tree is turned into text first, so it goes through the prefab parser rather than being
    // built by hand. The callback loads a prefab by key from the host's asset store.
    auto prefab = eng::Prefab::Parse(
        screen.dump(), file + ".json",
        [&](const std::string& k, std::string& e) { return host->Assets().TryLoad<eng::Prefab>(k, e); },
        error);
    EXPECT_TRUE(prefab) << error;
    // Draw returns a value, so the ASSERT macros, which return nothing, cannot be used here. Each
    // EXPECT that later lines depend on is followed by an explicit early return.
    if (!prefab) return shot;
    eng::GameObject* ui = prefab->Instantiate(world);
    EXPECT_TRUE(ui);
    if (!ui) return shot;
    // The frames run before the labels are inspected and the screenshot is taken, so both see the
    // screen after the same updates.
    for (int i = 0; i < 3; ++i) host->Frame(1.0f / 60, true);
    // Each label is a slash-separated path below the screen's root. A missing one is reported
    // under its own trace and skipped, so the remaining labels are still checked.
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        eng::GameObject* object = ui->FindChild(label);
        EXPECT_TRUE(object);
        auto* text = object ? object->GetComponent<eng::Text>() : nullptr;
        EXPECT_TRUE(text);
        if (!text) continue;
        EXPECT_EQ(text->Layout().missingGlyphs, 0);
        EXPECT_FALSE(text->Layout().overflows);
    }
    fs::create_directories(JIFFY_TEST_OUTPUT);
    const std::string path = std::string(JIFFY_TEST_OUTPUT) + "/" + file + ".png";
    EXPECT_TRUE(host->Screenshot(path, error)) << error;
    // The pixels handed back are read from the saved file, so the tests judge the same image that
    // a person opens.
    EXPECT_TRUE(eng::Picture::Load(path, shot, error)) << error;
    // The world outlives this call, so a screen left in it would still be there for the next test.
    // One more frame is run after the removal.
    world.Destroy(*ui);
    host->Frame(1.0f / 60, false);
    return shot;
}

TEST(KitOnScreen, EverySpriteLoadsThroughTheCanvasLoader) {
    eng::Host* host = SharedHost();
    int loaded = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kContent + "art/ui")) {
        const std::string path = entry.path().string();
        const std::string suffix = ".sprite.json";
        // The length is tested first: for a shorter path the unsigned subtraction would wrap round
        // and compare() would throw.
        if (path.size() < suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        // Strips the content root and the suffix, so ".../content/art/ui/icons/coin.sprite.json"
        // becomes "art/ui/icons/coin". The root ends in a slash, so the key does not begin with
        // one.
        const std::string key = path.substr(kContent.size(), path.size() - kContent.size() - suffix.size());
        SCOPED_TRACE(key);
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        json desc = json::parse(ss.str());
        auto sprite = eng::SpriteLibrary::Load(host->GetWorld(), key);
        // Stops the whole test, since the next lines dereference the sprite. A mismatch in the
        // values below only records a failure and goes on to the next file.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->pixelsPerUnit, desc["pixelsPerUnit"].get<float>());
        // The border is optional in a description. When present, its four numbers are compared in
        // file order with x, y, z and w.
        if (desc.contains("border")) {
            EXPECT_EQ(sprite->border,
                      glm::vec4(desc["border"][0], desc["border"][1], desc["border"][2], desc["border"][3]));
        }
        EXPECT_GT(sprite->size.x, 0);
        ++loaded;
    }
    // Without a lower bound, a directory with no matching files would pass with nothing checked.
    EXPECT_GT(loaded, 100);
}

TEST(KitOnScreen, StageSelectComposedFromTheKit) {
    if (!SharedHost()->CanDraw()) GTEST_SKIP() << "no display to draw on";
    eng::Picture shot = Draw(StageSelect(), "art_kit_stage_select",
                             {"Title/Text", "Points/Count", "Play/Text", "Records/Text", "Options/Text",
                              "Bar/Hint", "Slot1/Number"});
    // Must stop the test on failure, because the lambda below turns canvas positions into pixel
    // positions from this width and reads them directly.
    ASSERT_EQ(shot.width, 1280);
    // The focused slot (the fourth) stands out from its unfocused neighbour by its bright ring. Slot
    // centres are in canvas units from the screen's centre; the canvas is 1920 x 1200 units here.
    auto ringPixels = [&](float sx, float sy) {
        const float k = shot.width / 1920.f;
        // Canvas y points up and picture y down, hence the subtraction. The fourth slot, at (260,
        // 170), gives the centre (813, 286) and half = 83, so columns 730 to 896. The fifth starts
        // at column 903; 125 units stays under half the 260 spacing, so the two squares never
        // share a pixel.
        const int cx = int((960 + sx) * k), cy = int((600 - sy) * k), half = int(125 * k);
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                glm::u8vec4 c = shot.At(x, y);
                // Counts bright yellow: strong red and green with little blue. The cream of the
                // slot numbers has too much blue to be counted.
                if (c.r > 220 && c.g > 170 && c.b < 100) ++n;
            }
        return n;
    };
    const int focused = ringPixels(260, 170), plain = ringPixels(520, 170);
    EXPECT_GT(focused, 800) << "no focus ring to be seen";
    // The limit is relative, so a few yellowish pixels in the plain slot are allowed: with 801 in
    // the focused one, the other may have at most 79.
    EXPECT_LT(plain, focused / 10);
}

TEST(KitOnScreen, OptionsBesideResultsComposedFromTheKit) {
    if (!SharedHost()->CanDraw()) GTEST_SKIP() << "no display to draw on";
    eng::Picture shot = Draw(OptionsAndResults(), "art_kit_options_results",
                             {"TabSound/Text", "TabScreen/Text", "TabPlay/Text", "Options/RowMusic",
                              "Options/Caption", "Results/Heading", "Results/Time", "Results/Points",
                              "Results/Burst/Text", "Bubble/Text", "Bar/ConfirmText"});
    // The label checks have already been made inside Draw. No pixels are read afterwards, so this
    // need not stop the test.
    EXPECT_EQ(shot.width, 1280);
}

}  // namespace

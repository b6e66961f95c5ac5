/*
 * Checks the UI art under content/art/ui against its sprite descriptions and config/theme.json,
 * then draws sheets of it to look at. LoadKit decodes the sprites once and leaves gaps where a
 * description is broken; the tests read that shared map through Kit and report the gaps by key.
 * The theme's glyph sets, palette, text sizes and face insets are checked as well, with sprite
 * names looked up in the same map. For the sheets, Compose places sprites in canvas units and
 * Sheet turns those into pixels for a screen width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SheetCanvas.h"
#include "engine/render/Picture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The slash at the end matters: keys and texture names are appended as they are, and LoadKit cuts
// exactly this many characters off a path.
const std::string kContent = std::string(JIFFY_SOURCE_DIR) + "/content/";
const std::string kArt = kContent + "art/ui/";

// A file that is missing or not valid JSON gives a discarded value instead of an exception;
// is_object() is false for it, which is how a caller can tell.
json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str(), nullptr, false);
}

// A sprite of the kit: its description, and its picture decoded at the size the file gives.
struct KitSprite {
    std::string key;  // below content/, without extension
    json desc;
    eng::Picture picture;
    glm::vec4 border{0};  // pixels: left, bottom, right, top
    float pixelsPerUnit = 1;
    glm::vec2 Units() const { return glm::vec2(picture.width, picture.height) / pixelsPerUnit; }
};

std::map<std::string, KitSprite> LoadKit() {
    std::map<std::string, KitSprite> out;
    for (const auto& entry : fs::recursive_directory_iterator(kArt)) {
        const std::string path = entry.path().string();
        const std::string suffix = ".sprite.json";
        // The length is compared first because size() is unsigned: for a path shorter than the
        // suffix the subtraction below would wrap round.
        if (path.size() < suffix.size() ||
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        KitSprite s;
        // content/art/ui/badge.sprite.json becomes art/ui/badge, the form in which the theme and
        // the glyph indexes name sprites.
        s.key = path.substr(kContent.size(), path.size() - kContent.size() - suffix.size());
        s.desc = ReadJson(path);
        if (s.desc.is_object()) {
            // A border that is not a list of four entries is left at zero, which the code below
            // takes for a plain sprite that is not sliced.
            if (s.desc.contains("border") && s.desc["border"].is_array() && s.desc["border"].size() == 4)
                for (int i = 0; i < 4; ++i) s.border[i] = s.desc["border"][i].get<float>();
            if (s.desc.contains("pixelsPerUnit") && s.desc["pixelsPerUnit"].is_number())
                s.pixelsPerUnit = s.desc["pixelsPerUnit"].get<float>();
            std::string error;
            // The error text is dropped here; a failed load shows later as an empty picture,
            // reported with the sprite's key.
            if (s.desc.contains("texture") && s.desc["texture"].is_string())
                eng::Picture::Load(kContent + s.desc["texture"].get<std::string>() + ".svg", s.picture,
                                   error);
        }
        // std::move only casts, and the move itself runs after s.key has been looked up, so the
        // key is still whole.
        out[s.key] = std::move(s);
    }
    return out;
}

const std::map<std::string, KitSprite>& Kit() {
    // Built on first use and kept until the program ends, so tests may hold pointers to its
    // sprites.
    static const auto kit = LoadKit();
    return kit;
}

// Alpha of 24 or less out of 255 counts as nothing drawn, so a faint haze does not pass for a
// picture.
bool HasInk(const eng::Picture& img) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.At(x, y).a > 24) return true;
    return false;
}

int MaxEdgeAlpha(const eng::Picture& img) {
    int m = 0;
    for (int x = 0; x < img.width; ++x)
        m = std::max({m, int(img.At(x, 0).a), int(img.At(x, img.height - 1).a)});
    for (int y = 0; y < img.height; ++y)
        m = std::max({m, int(img.At(0, y).a), int(img.At(img.width - 1, y).a)});
    return m;
}

TEST(ArtKit, EverySpriteDecodesAndItsBordersFit) {
    // A kit that is empty or nearly so would let the loop below pass without checking much.
    ASSERT_GT(Kit().size(), 100u);
    const std::set<std::string> known{"texture", "rect", "border", "pixelsPerUnit"};
    for (const auto& [key, s] : Kit()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(s.desc.is_object());
        // LoadKit ignores keys it does not know, so a misspelt one would quietly leave the default
        // in place; here it fails.
        for (const auto& [k, v] : s.desc.items()) EXPECT_TRUE(known.count(k)) << k;
        ASSERT_FALSE(s.picture.Empty()) << "texture does not decode";
        EXPECT_TRUE(HasInk(s.picture)) << "nothing drawn";
        EXPECT_GT(s.pixelsPerUnit, 0);
        // Borders may meet (a bar that stretches only along its length), never overlap.
        EXPECT_LE(s.border.x + s.border.z, s.picture.width);
        // y is the bottom border and w the top one.
        EXPECT_LE(s.border.y + s.border.w, s.picture.height);
        // Textures repeat: a sliced picture whose edge is painted would bleed into the opposite edge.
        if (s.border != glm::vec4(0)) {
            EXPECT_LT(MaxEdgeAlpha(s.picture), 8) << "painted up to its edge";
        }
    }
}

TEST(ArtKit, StatesOfOneWidgetShareSizeAndBorders) {
    // Swapping a state's sprite must not move or resize the widget.
    const std::regex state("(art/ui/(button_[a-z]+|slot|tab|scroll_handle|knob))_[a-z]+");
    std::map<std::string, std::vector<const KitSprite*>> groups;
    for (const auto& [key, s] : Kit()) {
        std::smatch m;
        // m[1] is the key without its state: art/ui/button_primary_focused goes to the group
        // art/ui/button_primary. Keys such as art/ui/scroll_track match nothing and are left out.
        if (std::regex_match(key, m, state)) groups[m[1]].push_back(&s);
    }
    EXPECT_GE(groups.size(), 6u);
    for (const auto& [widget, states] : groups) {
        SCOPED_TRACE(widget);
        EXPECT_GE(states.size(), 3u);
        for (const KitSprite* s : states) {
            EXPECT_EQ(s->picture.width, states[0]->picture.width) << s->key;
            EXPECT_EQ(s->picture.height, states[0]->picture.height) << s->key;
            EXPECT_EQ(s->border, states[0]->border) << s->key;
        }
    }
}

TEST(ArtKit, GlyphIndexesCoverEveryDeviceKindWithTheSameActions) {
    json theme = ReadJson(kContent + "config/theme.json");
    ASSERT_TRUE(theme.is_object());
    json kinds = {{"kinds", theme["glyphSets"]}};
    std::set<std::string> actions;
    for (int kind = 0; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(kinds["kinds"].contains(std::to_string(kind)));
        // The theme gives each device kind, written as a string key, the path of its index without
        // the extension.
        json index = ReadJson(kContent + kinds["kinds"][std::to_string(kind)].get<std::string>() + ".json");
        ASSERT_TRUE(index.is_object());
        std::set<std::string> names;
        for (const auto& [action, glyph] : index["actions"].items()) {
            names.insert(action);
            // A null glyph says that the action exists but has no picture for this device. Its
            // name was added above, so it still counts when the action sets are compared.
            if (glyph.is_null()) continue;
            EXPECT_TRUE(Kit().count(glyph.get<std::string>())) << action << " -> " << glyph;
        }
        for (const char* must : {"confirm", "cancel", "up", "down", "left", "right", "start"})
            EXPECT_TRUE(index["actions"][must].is_string()) << must;
        // The first kind sets the list, and the later ones must match it exactly, with no action
        // missing or added.
        if (actions.empty()) actions = names;
        EXPECT_EQ(names, actions);
    }
    // The family that swaps confirm and cancel shows them on the other buttons.
    json swapped = ReadJson(kArt + "glyphs/pad_c/index.json");
    json usual = ReadJson(kArt + "glyphs/pad_a/index.json");
    EXPECT_EQ(swapped["actions"]["confirm"], "art/ui/glyphs/pad_c/face_east");
    EXPECT_EQ(usual["actions"]["confirm"], "art/ui/glyphs/pad_a/face_south");
}

TEST(ArtKit, ThemeHoldsPaletteTypeScaleAndSprites) {
    json theme = ReadJson(kContent + "config/theme.json");
    ASSERT_TRUE(theme.is_object());
    // The form that Hex below can read: a hash sign and six digits, here in lower case only.
    const std::regex hex("#[0-9a-f]{6}");
    for (const auto& [name, colour] : theme["palette"].items())
        EXPECT_TRUE(std::regex_match(colour.get<std::string>(), hex)) << name;
    for (const char* c :
         {"ink", "paper", "wood_light", "wood_dark", "tin", "success", "danger", "disabled", "focus"})
        EXPECT_TRUE(theme["palette"].contains(c)) << c;
    for (const char* w : {"walkers", "board", "blocks", "course", "sort"})
        EXPECT_TRUE(std::regex_match(theme["worlds"][w]["accent"].get<std::string>(), hex)) << w;
    // At 1280 pixels across a canvas unit is 2/3 of a pixel: 24 units keep capitals above 12 pixels.
    const int minSize = theme["minTextSize"].get<int>();
    EXPECT_GE(minSize, 24);
    for (const auto& [role, t] : theme["type"].items()) EXPECT_GE(t["size"].get<int>(), minSize) << role;
    for (const auto& [role, key] : theme["sprites"].items())
        EXPECT_TRUE(Kit().count(key.get<std::string>())) << role << " -> " << key;
}

TEST(ArtKit, FaceInsetsOfTheThemeMatchThePictures) {
    // Layout trusts these figures to size and place widgets; a picture redrawn without them would make
    // every widget sit off its hit area. Samples the middle of each side just inside and just outside.
    json theme = ReadJson(kContent + "config/theme.json");
    ASSERT_TRUE(theme["insets"].is_object());
    int checked = 0;
    for (const auto& [name, inset] : theme["insets"].items()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Kit().count("art/ui/" + name));
        const KitSprite& s = Kit().at("art/ui/" + name);
        ASSERT_TRUE(inset["content"].is_array());
        // An entry may leave out its face; it is then skipped and does not count towards checked.
        if (!inset.contains("face")) continue;
        const float k = s.pixelsPerUnit;
        // Insets are listed left, bottom, right, top, in units. Pixel rows count from the top, so
        // the top inset is used as it is and the bottom one is taken off the height.
        const float l = inset["face"][0].get<float>() * k, b = inset["face"][1].get<float>() * k;
        const float r = s.picture.width - inset["face"][2].get<float>() * k;
        const float t = inset["face"][3].get<float>() * k;
        const float bot = s.picture.height - b;
        // Samples lie 3 units to either side of the edge. With 2 pixels per unit and a left inset
        // of 10, the edge is at pixel 20 and the samples are at 26 and 14.
        const float cx = (l + r) / 2, cy = (t + bot) / 2, d = 3 * k;
        auto alpha = [&](float x, float y) { return int(s.picture.At(int(x), int(y)).a); };
        EXPECT_GT(alpha(l + d, cy), 200) << "left";
        EXPECT_GT(alpha(r - d, cy), 200) << "right";
        EXPECT_GT(alpha(cx, t + d), 200) << "top";
        EXPECT_GT(alpha(cx, bot - d), 200) << "bottom";
        // Outside the face, alpha below 160 of 255 is let through, which leaves room for a soft
        // shadow; inside, more than 200 is wanted.
        EXPECT_LT(alpha(l - d, cy), 160) << "left";
        EXPECT_LT(alpha(r + d, cy), 160) << "right";
        EXPECT_LT(alpha(cx, t - d), 160) << "top";
        EXPECT_LT(alpha(cx, bot + d), 160) << "bottom";
        ++checked;
    }
    // Without a minimum, a theme whose faces were all gone would pass.
    EXPECT_GE(checked, 10);
}

// Contact sheet ----------------------------------------------------------------------------------

glm::u8vec4 Hex(const std::string& h, uint8_t a = 255) {
    // Each pair of digits is one byte: #6b4a35 gives 107, 74 and 53.
    auto v = [&](int i) { return uint8_t(std::stoi(h.substr(i, 2), nullptr, 16)); };
    return {v(1), v(3), v(5), a};
}

// Lays the kit out at the size a screen `widthPx` pixels across shows it (the canvas is 1920 units).
class Sheet {
public:
    // k_ is declared before canvas_ and so is ready when the canvas height is worked out: at 1280
    // pixels it is 2/3, and 2600 units become 1733 pixels.
    explicit Sheet(int widthPx) : k_(widthPx / 1920.f), canvas_(widthPx, int(2600 * k_), {40, 30, 24, 255}) {
        canvas_.FillGradient(0, 0, canvas_.Picture().width, canvas_.Picture().height, Hex("#6b4a35"),
                             Hex("#3d2a1f"));
    }
    // At 1280 pixels, 20 units are 13.33 and round to 13.
    int Px(float units) const { return int(std::lround(units * k_)); }

    // Draws a sprite with its top-left at (x, y) units, stretched to w x h units (0: its own size).
    void Put(const std::string& name, float x, float y, float w = 0, float h = 0,
             glm::vec4 tint = glm::vec4(1)) {
        // The assertions in here leave only Put; Compose carries on with the next sprite.
        auto it = Kit().find(name);
        ASSERT_NE(it, Kit().end()) << name;
        const KitSprite& s = it->second;
        glm::vec2 size = s.Units();
        if (w <= 0) w = size.x;
        // A sliced sprite keeps its own height, since its middle can stretch; a plain one follows
        // the width to keep its proportions. The width therefore has to be settled first.
        if (h <= 0) h = s.border != glm::vec4(0) ? size.y : size.y * (w / size.x);
        // Sliced pictures are decoded at the scale the screen shows their borders at (as mipmaps would);
        // plain ones at the size they are shown.
        glm::ivec2 decodeSize =
            s.border != glm::vec4(0) ? glm::ivec2(glm::round(size * k_)) : glm::ivec2(Px(w), Px(h));
        eng::Picture img;
        std::string error;
        ASSERT_TRUE(eng::Picture::Load(kContent + s.desc["texture"].get<std::string>() + ".svg", img, error,
                                       decodeSize))
            << error;
        // Borders are given in pixels of the default decode. If that is 240 pixels wide and this
        // one 80, a border of 30 becomes 10.
        glm::vec4 border = s.border * (float(img.width) / float(s.picture.width));
        canvas_.Draw(img, Px(x), Px(y), Px(w), Px(h), border, 1, tint);
    }
    void Band(float y, float h, const std::string& top, const std::string& bottom) {
        canvas_.FillGradient(0, Px(y), canvas_.Picture().width, Px(h), Hex(top), Hex(bottom));
    }
    bool Save(const std::string& path, std::string& error) { return canvas_.Picture().SavePng(path, error); }

private:
    float k_;
    art::SheetCanvas canvas_;
};

// Positions are canvas units and calls paint in order, so what lies underneath has to come first.
// From the glyph rows on, y runs down the sheet, and a change to one row's height moves those
// after it.
void Compose(Sheet& s) {
    const std::string ui = "art/ui/";
    // Panels and the widgets that sit on them.
    s.Put(ui + "panel_wood", 20, 20, 900, 560);
    for (int i = 0; const char* st : {"normal", "focused", "pressed", "disabled", "locked"}) {
        s.Put(ui + "button_primary_" + std::string(st), 60, 60 + i * 96.f, 380, 116);
        s.Put(ui + "button_wood_" + std::string(st), 470, 60 + i * 96.f, 380, 116);
        ++i;
    }
    s.Put(ui + "panel_paper", 940, 20, 600, 420);
    for (int i = 0; const char* st : {"normal", "focused", "pressed", "disabled", "locked"}) {
        s.Put(ui + "button_light_" + std::string(st), 980 + (i % 2) * 270.f, 60 + (i / 2) * 110.f, 260, 116);
        ++i;
    }
    s.Put(ui + "burst", 1240, 452, 140, 140);
    s.Put(ui + "badge", 1420, 370, 72, 72);
    s.Put(ui + "badge", 1300, 370, 110, 72);
    s.Put(ui + "panel_tin", 1560, 20, 340, 260);
    s.Put(ui + "panel_tag", 1560, 300, 340, 84);
    s.Put(ui + "bubble", 1560, 400, 340, 200);
    s.Put(ui + "panel_tag", 960, 460, 260, 84);

    // Stage slots, tabs, scrolling, bars.
    for (int i = 0; const char* st : {"normal", "focused", "pressed", "locked", "cleared"}) {
        s.Put(ui + "slot_" + std::string(st), 20 + i * 210.f, 610);
        ++i;
    }
    for (int i = 0; const char* st : {"normal", "selected", "focused"}) {
        s.Put(ui + "tab_" + std::string(st), 1100 + i * 260.f, 620, 250, 96);
        ++i;
    }
    // The tabs reach down to 716 and this panel starts at 710, so, painted after them, it covers
    // their lower edge.
    s.Put(ui + "panel_paper", 1100, 710, 780, 130);
    s.Put(ui + "divider", 1140, 770, 700);
    s.Put(ui + "scroll_track", 1850, 700, 48, 400);
    s.Put(ui + "scroll_handle_focused", 1846, 760, 56, 160);
    s.Put(ui + "scroll_handle_normal", 1790, 860, 56, 160);
    s.Put(ui + "bar_track", 20, 850, 520, 56);
    s.Put(ui + "bar_fill", 24, 850, 330, 56);
    s.Put(ui + "gauge_frame", 580, 830, 420, 88);
    // 320 is the full length of the fill, shown here at 60 percent, 192 units; the gauge near the
    // end of the sheet is full.
    s.Put(ui + "gauge_fill", 630, 860, 320 * 0.6f, 28);
    for (int i = 0; const char* m : {"medal_gold", "medal_silver", "medal_empty"}) {
        s.Put(ui + "icons/" + std::string(m), 650 + i * 100.f, 905, 56, 56);
        ++i;
    }
    for (int i = 0; i < 5; ++i) s.Put(ui + "dot", 1100 + i * 40.f, 880, 32, 32);

    // Icons at the two sizes they are used at, on wood and on paper.
    static const char* icons[] = {
        "medal_gold",   "medal_silver", "medal_bronze", "medal_empty",  "star",          "coin",
        "trophy",       "lock",         "unlock",       "clock",        "gear",          "speaker_on",
        "speaker_off",  "music",        "screen",       "help",         "back",          "home",
        "retry",        "play",         "pause",        "arrow_up",     "arrow_down",    "arrow_left",
        "arrow_right",  "check",        "cross",        "plus",         "minus",         "card",
        "collection",   "draw_box",     "record",       "runs",         "world_walkers", "world_board",
        "world_blocks", "world_course", "world_sort",   "cursor_arrow", "cursor_hand"};
    s.Band(990, 210, "#c98a50", "#9a5f34");
    s.Band(1200, 80, "#f7edd8", "#e7d4ae");
    // There are 41 icons. The large ones wrap after 21. The small ones share one row, where the
    // last starts at 16 + 40 x 46.5 = 1876 and ends at 1920, the very edge, so one more icon needs
    // a tighter step.
    for (int i = 0; const char* icon : icons) {
        s.Put(ui + "icons/" + std::string(icon), 16 + (i % 21) * 90.f, 1000 + (i / 21) * 98.f, 96, 96);
        s.Put(ui + "icons/" + std::string(icon), 16 + i * 46.5f, 1218, 44, 44);
        // Only 26 fit in this row: the last ends at 20 + 25 x 72 + 64 = 1884.
        if (i < 26) s.Put(ui + "icons/" + std::string(icon), 20 + i * 72.f, 1295, 64, 64);
        ++i;
    }

    // Glyph sets, one row each, at the size of a line of body text.
    static const char* padGlyphs[] = {
        "face_south",      "face_east",    "face_west",     "face_north", "dpad_all",
        "dpad_up",         "dpad_down",    "dpad_left",     "dpad_right", "shoulder_left",
        "shoulder_right",  "trigger_left", "trigger_right", "stick_left", "stick_right_press",
        "stick_left_move", "start",        "select"};
    float y = 1390;
    for (const char* set : {"pad_generic", "pad_a", "pad_b", "pad_c"}) {
        s.Band(y - 6, 70, "#f7edd8", "#e7d4ae");
        float x = 20;
        for (const char* g : padGlyphs) {
            std::string key = ui + "glyphs/" + set + "/" + g;
            // The size is needed before Put can check the name, so a missing glyph throws here
            // instead of failing an assertion.
            const KitSprite& k = Kit().at(key);
            // Glyphs in a row share one height and take their width from their proportions: 100 x
            // 50 units become 112 x 56.
            float w = k.Units().x * 56 / k.Units().y;
            s.Put(key, x, y, w, 56);
            x += w + 14;
        }
        y += 80;
    }
    static const char* keyGlyphs[] = {
        "key_up",        "key_down",   "key_left",    "key_right",    "key_arrows",     "key_return",
        "key_backspace", "key_space",  "key_escape",  "key_tab",      "key_shift_left", "key_shift_right",
        "key_ctrl",      "key_alt",    "key_w",       "key_a",        "key_s",          "key_d",
        "key_wasd",      "mouse_left", "mouse_right", "mouse_middle", "wheel",          "mouse_back"};
    s.Band(y - 6, 70, "#c98a50", "#9a5f34");
    float x = 20;
    for (const char* g : keyGlyphs) {
        std::string key = ui + "glyphs/keys/" + g;
        const KitSprite& k = Kit().at(key);
        float w = k.Units().x * 52 / k.Units().y;
        s.Put(key, x, y, w, 52);
        x += w + 10;
    }
    y += 90;
    // Glyphs inside a hint bar, as the bottom bar shows them.
    s.Put(ui + "panel_wood", 0, y, 1920, 120);
    s.Put(ui + "glyphs/pad_a/face_south", 60, y + 26, 52, 52);
    s.Put(ui + "glyphs/pad_b/face_east", 130, y + 26, 52, 52);
    s.Put(ui + "glyphs/keys/key_return", 200, y + 28, 72, 48);
    s.Put(ui + "glyphs/keys/key_backspace", 290, y + 28, 72, 48);
    s.Put(ui + "button_primary_focused", 1500, y + 4, 360, 116);
    y += 140;

    // Round buttons, slider knobs, the title ribbon and the heads-up plaque over a stage-like backdrop.
    s.Band(y, 260, "#8fc3e8", "#5e9a4a");
    for (int i = 0; const char* st : {"normal", "focused", "pressed", "disabled", "locked"}) {
        s.Put(ui + "button_round_" + std::string(st), 20 + i * 120.f, y + 20, 112, 118);
        ++i;
    }
    // Centred on the first two buttons: 112 less 48 leaves 32 on either side, so x is 20 + 32 and
    // 140 + 32.
    s.Put(ui + "icons/pause", 52, y + 46, 48, 48);
    s.Put(ui + "icons/gear", 172, y + 46, 48, 48);
    s.Put(ui + "bar_track", 640, y + 40, 400, 56);
    s.Put(ui + "knob_normal", 760, y + 32, 80, 88);
    s.Put(ui + "knob_focused", 880, y + 32, 80, 88);
    s.Put(ui + "banner", 1080, y + 10, 600, 136);
    s.Put(ui + "panel_dark", 20, y + 150, 520, 100);
    s.Put(ui + "icons/clock", 40, y + 166, 64, 64);
    s.Put(ui + "gauge_frame", 580, y + 160, 420, 88);
    s.Put(ui + "gauge_fill", 630, y + 190, 320, 28);
    y += 270;

    // The cream button and the white fill tinted to each world's accent.
    json theme = ReadJson(kContent + "config/theme.json");
    for (int i = 0; const char* w : {"walkers", "board", "blocks", "course", "sort"}) {
        // Bytes become factors from 0 to 1, the scale on which Put's default tint of 1 lies.
        glm::vec4 tint = glm::vec4(Hex(theme["worlds"][w]["accent"].get<std::string>())) / 255.f;
        s.Put(ui + "button_light_" + std::string("normal"), 20 + i * 300.f, y, 280, 120, tint);
        if (i == 1) s.Put(ui + "focus_ring", 20 + i * 300.f, y, 280, 120);
        s.Put(ui + "button_" + std::string(w) + (i == 2 ? "_focused" : "_normal"), 1540, y - 60 + i * 90.f,
              360, 120);
        s.Put(ui + "icons/world_" + std::string(w), 40 + i * 300.f, y + 26, 56, 56);
        s.Put(ui + "bar_track", 20 + i * 300.f, y + 130, 280, 56);
        // The fills grow from 60 to 260 units and so stay inside the 280 of their track.
        s.Put(ui + "bar_fill", 20 + i * 300.f, y + 130, 60 + i * 50.f, 56, tint);
        ++i;
    }
}

TEST(ArtKit, ContactSheetAtScreenSizes) {
    // Writes the whole kit as a 1280- and a 1920-pixel screen shows it, for a person to look at.
    fs::create_directories(JIFFY_TEST_OUTPUT);
    for (int width : {1280, 1920}) {
        Sheet sheet(width);
        Compose(sheet);
        // A sheet with a sprite missing is not written, nor is the next size tried.
        if (HasFailure()) return;
        std::string error;
        const std::string path =
            std::string(JIFFY_TEST_OUTPUT) + "/art_kit_" + std::to_string(width) + ".png";
        EXPECT_TRUE(sheet.Save(path, error)) << error;
    }
}

}  // namespace

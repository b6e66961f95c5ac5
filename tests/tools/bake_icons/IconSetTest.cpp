/*
 * Decodes each icon the card parts table lists from its SVG, then checks that it shows a real
 * drawing and can be told apart from the others. The suite's set-up loads the icons once into
 * static storage that both tests read, and lays them out on one PNG sheet. Decode errors wait in a
 * second shared list until the first test reports them. The look-alike test shrinks each picture
 * to a coarse thumbnail and measures every pair, so it covers just the icons that decoded.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCardSize = 96;  // pixels the card shows an icon at, at 1280x800
constexpr int kThumb = 16;     // size at which two icons are compared
constexpr int kSheetColumns = 11;
constexpr int kSheetGap = 8;

struct Icon {
    int id = 0;
    std::string key;
    eng::Picture picture;
};

fs::path ContentRoot() {
    return fs::path(JIFFY_SOURCE_DIR) / "content";
}

// The icons of the card parts table, each decoded from its SVG at the card's size.
std::vector<Icon> LoadIcons(std::vector<std::string>& errors) {
    // A missing or malformed table makes parse throw; the errors list takes only icons that fail
    // to decode.
    std::ifstream in(ContentRoot() / "tables/card_parts.json");
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<Icon> icons;
    for (const auto& e : table.at("icons")) {
        Icon icon{e.at("id").get<int>(), e.at("key").get<std::string>(), {}};
        std::string error;
        const fs::path file = ContentRoot() / (icon.key + ".svg");
        // A failed icon is left out of the result, so later code never meets a half-loaded
        // picture, and the count check in the first test falls short.
        if (!eng::Picture::Load(file.string(), icon.picture, error, {kCardSize, kCardSize})) {
            errors.push_back(icon.key + ": " + error);
            continue;
        }
        icons.push_back(std::move(icon));
    }
    return icons;
}

// Average colour over blocks: what is left of an icon when seen at a glance.
std::vector<float> Thumbnail(const eng::Picture& p) {
    std::vector<float> out(kThumb * kThumb * 3, 0.f);
    // At 96 pixels a block is 6 by 6. A width that is no multiple of 16 leaves the last columns
    // out, and the height must reach 16 blocks too.
    const int block = p.width / kThumb;
    for (int y = 0; y < kThumb * block; ++y) {
        for (int x = 0; x < kThumb * block; ++x) {
            const glm::u8vec4 c = p.At(x, y);
            const float a = c.a / 255.f;
            // Three floats per cell, row by row: pixel (13, 7) falls in column 2 of row 1, cell
            // 18, which starts at float 54.
            float* cell = &out[((y / block) * kThumb + x / block) * 3];
            // Blending over white keeps the colour stored under clear pixels out of the average:
            // alpha 0 counts as 255 whatever its channels hold. Each pixel adds its 1/36 share.
            for (int ch = 0; ch < 3; ++ch) cell[ch] += (c[ch] * a + 255.f * (1 - a)) / (block * block);
        }
    }
    return out;
}

// Mean absolute difference per channel. The index runs over a, so b must be at least as long;
// thumbnails all hold 768 floats.
float Distance(const std::vector<float>& a, const std::vector<float>& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / static_cast<float>(a.size());
}

// Outline pixels: the dark walnut ink that draws every shape.
int InkPixels(const eng::Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const glm::u8vec4 c = p.At(x, y);
            // The condition adds 0 or 1. The alpha bound keeps faint edge pixels from counting as
            // ink.
            n += c.a > 200 && c.r < 90 && c.g < 70 && c.b < 60;
        }
    }
    return n;
}

void WriteSheet(const std::vector<Icon>& icons) {
    const int cell = kCardSize + kSheetGap;
    // Rounds up so a part-filled last row gets its space: 99 icons take 9 rows, 100 would take 10.
    const int rows = (static_cast<int>(icons.size()) + kSheetColumns - 1) / kSheetColumns;
    eng::Picture sheet(kSheetColumns * cell + kSheetGap, rows * cell + kSheetGap, {72, 52, 40, 255});
    for (size_t i = 0; i < icons.size(); ++i) {
        // The gap comes before each cell, and the sheet adds one more at the far edge. Icon 12
        // sits in column 1 of row 1, at (112, 112).
        const int ox = kSheetGap + static_cast<int>(i % kSheetColumns) * cell;
        const int oy = kSheetGap + static_cast<int>(i / kSheetColumns) * cell;
        const eng::Picture& p = icons[i].picture;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const glm::u8vec4 s = p.At(x, y);
                const glm::u8vec4 d = sheet.At(ox + x, oy + y);
                const float a = s.a / 255.f;
                sheet.Set(ox + x, oy + y, glm::u8vec4(glm::vec4(s) * a + glm::vec4(d) * (1 - a)));
            }
        }
    }
    fs::create_directories(JIFFY_TEST_OUTPUT);
    std::string error;
    sheet.SavePng((fs::path(JIFFY_TEST_OUTPUT) / "icon_sheet.png").string(), error);
}

class IconSetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The inner assignment creates the error list before LoadIcons receives a reference to it,
        // so one statement sets both pointers.
        icons_ = new std::vector<Icon>(LoadIcons(*(errors_ = new std::vector<std::string>)));
        WriteSheet(*icons_);
    }
    static void TearDownTestSuite() {
        delete icons_;
        delete errors_;
    }
    static std::vector<Icon>* icons_;
    static std::vector<std::string>* errors_;
};
std::vector<Icon>* IconSetTest::icons_ = nullptr;
std::vector<std::string>* IconSetTest::errors_ = nullptr;

// Every icon the table names has its file, decodes at the card's size and shows a drawn subject,
// not an empty tile.
TEST_F(IconSetTest, EveryIconDecodesAtCardSize) {
    // Non-fatal, so every decode error is printed before the count below can end the test.
    for (const std::string& e : *errors_) ADD_FAILURE() << e;
    ASSERT_EQ(icons_->size(), 99u);
    for (const Icon& icon : *icons_) {
        EXPECT_EQ(icon.picture.width, kCardSize) << icon.key;
        // 96 * 96 / 40 is 230 in whole numbers, so at least 231 ink pixels are needed, about 2.5
        // percent of the tile.
        EXPECT_GT(InkPixels(icon.picture), kCardSize * kCardSize / 40) << icon.key << ": hardly any outline";
        EXPECT_LT(icon.picture.At(0, 0).a, 16) << icon.key << ": the tile's corner should be transparent";
    }
}

// Seen small and blurred, no two icons come out nearly the same.
TEST_F(IconSetTest, NoTwoIconsLookAlike) {
    constexpr float kMinDistance = 9.f;  // mean difference per channel, 0 to 255
    std::vector<std::vector<float>> thumbs;
    for (const Icon& icon : *icons_) thumbs.push_back(Thumbnail(icon.picture));
    // Starts far above the largest possible distance of 255, so the first pair measured replaces
    // it.
    float closest = 1e9f;
    std::string pair;
    for (size_t i = 0; i < thumbs.size(); ++i) {
        for (size_t j = i + 1; j < thumbs.size(); ++j) {
            const float d = Distance(thumbs[i], thumbs[j]);
            EXPECT_GT(d, kMinDistance) << (*icons_)[i].key << " and " << (*icons_)[j].key << " look alike";
            // The comma keeps both assignments under the one if, so the name always belongs to the
            // distance.
            if (d < closest) closest = d, pair = (*icons_)[i].key + " / " + (*icons_)[j].key;
        }
    }
    RecordProperty("closest_pair", pair);
    std::cout << "closest pair: " << pair << " at " << closest << "\n";
}

}  // namespace

/*
 * Reads the colours the sorting stages may use and answers questions about them by name, by value
 * and by lightness. Loading goes through the shared file reader into the parser, which checks
 * every entry and adds it to the list. A colour's value is its place in that list counted from 1,
 * so the order in the file decides the numbers, and 0 is left to mean no such colour. The gap and
 * the spread use the lightness stored in the file, not one worked out from the rgb.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "ParseFile.h"

namespace jiffy::sortlevels {

namespace {
// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1. Near black the curve is a
// straight line: 10 is about 0.0392, under the limit, and gives about 0.003.
double Linear(int channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

// The CIE lightness of an "#RRGGBB" colour, from 0 for black to 100 for white; "#808080" comes to
// about 53.6. A result of -1 means malformed text, which no real lightness can be mistaken for.
double Palette::LightnessOf(const std::string& rgb) {
    if (rgb.size() != 7 || rgb[0] != '#') return -1.0;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        char* end = nullptr;
        std::string part = rgb.substr(1 + 2 * i, 2);
        v[i] = static_cast<int>(std::strtol(part.c_str(), &end, 16));
        // strtol stops at the first character that is no hex digit, so a part such as "1G" ends
        // one short and is refused.
        if (end != part.c_str() + 2) return -1.0;
    }
    double y = 0.2126 * Linear(v[0]) + 0.7152 * Linear(v[1]) + 0.0722 * Linear(v[2]);
    // The cube root would fall to -16 at black, so dark colours use a straight line instead. The
    // two meet at a lightness of 8.
    return y > 216.0 / 24389.0 ? 116.0 * std::cbrt(y) - 16.0 : y * 24389.0 / 27.0;
}

bool Palette::Load(const std::string& path, Palette& palette, std::string& error) {
    // The parser writes its reason into the same `error`, and ParseFile then puts the path in
    // front.
    return levels::ParseFile(path, error,
                             [&](const std::string& text) { return Parse(text, palette, error); });
}

bool Palette::Parse(const std::string& text, Palette& palette, std::string& error) {
    // Starts from an empty palette, so loading twice does not pile colours up. After a failure it
    // holds the entries that came before the faulty one.
    palette = Palette{};
    // With exceptions turned off, broken JSON comes back as a discarded value and is reported like
    // any other fault.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("colours") ||
        !json["colours"].is_array()) {
        error = "expected an object with a \"colours\" array";
        return false;
    }
    for (const auto& c : json["colours"]) {
        if (!c.is_object() || !c.contains("name") || !c.contains("rgb") || !c.contains("lightness") ||
            !c["name"].is_string() || !c["rgb"].is_string() || !c["lightness"].is_number()) {
            // Every earlier entry was added, so the size plus one is the number of this entry,
            // counted from 1.
            error =
                "colour " + std::to_string(palette.colours_.size() + 1) + " needs name, rgb and lightness";
            return false;
        }
        PaletteColour colour{c["name"], c["rgb"], c["lightness"]};
        if (LightnessOf(colour.rgb) < 0.0) {
            error = "colour \"" + colour.name + "\" has a malformed rgb \"" + colour.rgb + "\"";
            return false;
        }
        if (palette.ValueOf(colour.name) != 0) {
            error = "colour \"" + colour.name + "\" is named twice";
            return false;
        }
        palette.colours_.push_back(colour);
    }
    return true;
}

int Palette::ValueOf(const std::string& name) const {
    for (size_t i = 0; i < colours_.size(); ++i)
        if (colours_[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

double Palette::MinLightnessGap() const {
    // Stays infinite with fewer than two colours, so a check against a least gap passes when there
    // is nothing to compare.
    double gap = std::numeric_limits<double>::infinity();
    for (size_t a = 0; a < colours_.size(); ++a)
        for (size_t b = a + 1; b < colours_.size(); ++b)
            gap = std::min(gap, std::abs(colours_[a].lightness - colours_[b].lightness));
    return gap;
}

std::vector<int> Palette::Spread(int count) const {
    std::vector<int> byLightness(colours_.size());
    for (size_t i = 0; i < colours_.size(); ++i) byLightness[i] = static_cast<int>(i) + 1;
    // Sorts values, not indexes, hence the minus one. Colours of equal lightness keep their order
    // in the file, which makes the result the same every time.
    std::stable_sort(byLightness.begin(), byLightness.end(),
                     [&](int a, int b) { return colours_[a - 1].lightness < colours_[b - 1].lightness; });
    std::vector<int> out;
    const int n = Size();
    if (count <= 0 || n == 0) return out;
    // One colour is taken from the middle; the formula below would divide by zero here.
    if (count == 1) return {byLightness[n / 2]};
    for (int i = 0; i < count && i < n; ++i) {
        // Evenly over the lightness order, ends included.
        int at = static_cast<int>(std::lround(double(i) * (n - 1) / double(count - 1)));
        out.push_back(byLightness[at]);
    }
    return out;
}

}  // namespace jiffy::sortlevels

#pragma once
// The one palette of paint colours that both sorting puzzles name their colours from. Neighbouring colours
// differ in lightness as well as in hue, so that they can be told apart without telling hues apart.
#include <string>
#include <vector>

namespace jiffy::sortlevels {

struct PaletteColour {
    std::string name;
    std::string rgb;         // "#RRGGBB"
    double lightness = 0.0;  // CIE L*, 0 black to 100 white, as written in the table
};

class Palette {
public:
    // Reads the JSON table; false with a reason when it is unreadable or a colour is malformed.
    static bool Load(const std::string& path, Palette& palette, std::string& error);
    static bool Parse(const std::string& text, Palette& palette, std::string& error);
    // CIE L* of an sRGB colour "#RRGGBB" (D65 white); -1 when malformed.
    static double LightnessOf(const std::string& rgb);

    const std::vector<PaletteColour>& Colours() const { return colours_; }
    int Size() const { return static_cast<int>(colours_.size()); }
    // 1-based colour value of a name, 0 when the palette has none of that name.
    int ValueOf(const std::string& name) const;
    const std::string& NameOf(int value) const { return colours_.at(value - 1).name; }
    // The smallest difference in lightness between any two colours.
    double MinLightnessGap() const;
    // `count` colour values spread as far apart in lightness as the palette allows, darkest first.
    std::vector<int> Spread(int count) const;

private:
    std::vector<PaletteColour> colours_;
};

}  // namespace jiffy::sortlevels

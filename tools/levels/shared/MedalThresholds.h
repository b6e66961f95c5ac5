#pragma once
// The medal thresholds of a stage played at a person's pace: three medals for the played clock with time
// to think on top, two for half as long again and five seconds, one for three times as long and fifteen.
#include <cmath>

namespace jiffy::levels {

struct MedalThresholds {
    int three = 0;  // whole seconds or less: three medals
    int two = 0;
    int one = 0;
};

// `seconds` is the played clock with the allowance to think already added.
inline MedalThresholds PacedThresholds(double seconds) {
    MedalThresholds t;
    t.three = static_cast<int>(std::ceil(seconds));
    t.two = static_cast<int>(std::ceil(t.three * 1.5)) + 5;
    t.one = t.three * 3 + 15;
    return t;
}

}  // namespace jiffy::levels

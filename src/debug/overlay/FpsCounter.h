#pragma once
// The frame-rate display: counts frames and, once at least a second of real time has passed, shows
// how many there were per second. Real (unscaled) time, so it keeps counting while the debug menu
// holds game time still.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Text;
}

namespace jiffy {

class FpsCounter : public eng::Component {
public:
    static constexpr double kInterval = 1.0;  // seconds between readings

    int frames = 0;       // counted since the last reading
    double lastTime = 0;  // real time of the last reading, seconds
    float rate = 0;       // the last reading, frames per second
    eng::Handle<eng::Text> text;

    static void Fields(eng::FieldList<FpsCounter>& f);
    void Update() override;
};

}  // namespace jiffy

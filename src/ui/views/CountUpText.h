#pragma once
// A reward number that counts up from zero to its value with an ease-out, ticking as it climbs and
// ringing once when it lands, so that what a result pays is seen being paid. Until it is started it
// shows zero; without a text it only keeps its numbers.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"

namespace eng {
class Text;
}

namespace jiffy {

class CountUpText {
public:
    static constexpr float kSeconds = 0.9f;
    static constexpr float kTickSeconds = 0.07f;

    void Bind(eng::Text* text) { text_ = text; }
    // Sets the value to reach; shows zero until Start.
    void Set(uint32_t value);
    void Start();
    // Shows the value at once (a skipped count).
    void Finish();
    void Step(float dt);

    uint32_t Target() const { return target_; }
    uint32_t Shown() const { return shown_; }
    bool Counting() const { return running_; }
    // "+1,234": the reward number format.
    static std::string Format(uint32_t value);

private:
    void Show(uint32_t value);

    eng::Handle<eng::Text> text_;
    uint32_t target_ = 0;
    uint32_t shown_ = 0;
    float time_ = 0;
    float tick_ = 0;
    bool running_ = false;
};

}  // namespace jiffy

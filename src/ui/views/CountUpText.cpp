/*
 * Advances a reward count by frame time: Set stores the target and rewinds, Start arms the count,
 * Step moves it, and Finish jumps to the end without a sound.
 */
#include "ui/views/CountUpText.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "engine/canvas/Text.h"
#include "ui/framework/MenuViewParts.h"

namespace jiffy {
std::string CountUpText::Format(uint32_t value) {
    std::string text = "+";
    text += MenuViewParts::FormatNumber(value);
    return text;
}

void CountUpText::Set(uint32_t value) {
    target_ = value;
    running_ = false;
    time_ = tick_ = 0;
    Show(0);
}

void CountUpText::Start() {
    if (target_ == 0) {
        Show(0);
        return;
    }
    running_ = true;
    time_ = tick_ = 0;
}

void CountUpText::Finish() {
    running_ = false;
    Show(target_);
}

void CountUpText::Step(float dt) {
    if (!running_) return;
    time_ += dt;
    tick_ += dt;
    const float t = std::min(time_ / kSeconds, 1.0f);
    // Cubic ease-out: halfway through, t = 0.5 gives 1 - 0.125 = 0.875, so a target of 1000
    // already shows 875. At t = 1 the target is used directly, free of rounding.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    const uint32_t value = t >= 1 ? target_ : static_cast<uint32_t>(static_cast<double>(target_) * eased);
    // This limits only the sound; the number itself is refreshed on every step.
    if (value != shown_ && tick_ >= kTickSeconds) {
        tick_ = 0;
        GameManager::PlaySfx(sound::kUiCountTick);
    }
    Show(value);
    if (t >= 1) {
        running_ = false;
        GameManager::PlaySfx(sound::kUiPoints);
    }
}

void CountUpText::Show(uint32_t value) {
    shown_ = value;
    if (eng::Text* t = text_.Get()) t->SetText(Format(value));
}

}  // namespace jiffy

#pragma once
// One medal marker of the stage HUD's gauge: an empty medal while the medal is out of reach, a
// filled one while it can still be earned, placed along the 320-unit track.
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace jiffy {

class HudSlotIcon {
public:
    static constexpr float kTrackLength = 320;
    HudSlotIcon() = default;
    explicit HudSlotIcon(eng::GameObject* root);
    void SetFilled(bool filled);
    void SetPosition(float x);  // 0..1 of the track
    void SetActive(bool active);
    bool Filled() const;
    float X() const;

private:
    eng::Handle<eng::GameObject> root_, empty_, filled_;
    eng::Handle<eng::RectTransform> rect_;
};

}  // namespace jiffy

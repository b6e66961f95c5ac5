#pragma once
// The movement of one effect panel of the draw's reveal: it spins, pulses and wobbles from the moment
// it is shown, so the box shakes before it opens and the burst turns behind the prize.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class DrawEffectMotion : public eng::Component {
public:
    float spin = 0;        // degrees a second
    float pulse = 0;       // share of the size it grows and shrinks by
    float pulseRate = 2;   // pulses a second
    float wobble = 0;      // degrees it rocks either way
    float wobbleRate = 6;  // rocks a second
    float grow = 0;        // seconds it takes to grow from nothing to full size

    static void Fields(eng::FieldList<DrawEffectMotion>& f);
    void OnEnable() override { time_ = 0; }
    void Update() override;

private:
    float time_ = 0;
};

}  // namespace jiffy

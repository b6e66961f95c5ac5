#pragma once
// A row of dots that shows a progress value: finished dots lit, the current one pulsing, the rest dark.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Graphic;
}

namespace jiffy {

class PulseDotsIndicator : public eng::Component {
public:
    std::vector<eng::Handle<eng::Graphic>> dots;  // left to right
    float progress = 0;                           // 0 to 1, set by the owner

    static void Fields(eng::FieldList<PulseDotsIndicator>& f);
    int GetActiveIndex() const;
    void Update() override { Refresh(GetWorldDelta()); }
    void Refresh(float dt);
    void SetActive(bool active);

private:
    float GetWorldDelta() const;
    float time_ = 0;
};

}  // namespace jiffy

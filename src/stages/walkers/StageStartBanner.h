#pragma once
// The walker stage's opening line (what to do on this stage), shown for a moment over the play
// and then removed; it fades in and out on its canvas group when it has one.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class StageStartBanner : public eng::Component {
public:
    float seconds = 2.4f;

    static void Fields(eng::FieldList<StageStartBanner>& f);
    void Update() override;

private:
    float age_ = 0;
};

}  // namespace jiffy

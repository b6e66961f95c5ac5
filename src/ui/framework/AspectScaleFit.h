#pragma once
// Scales its object by the design canvas's height over 1080, so that a full-screen panel drawn for
// 16:9 covers a taller or a wider screen too.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class AspectScaleFit : public eng::Component {
public:
    static void Fields(eng::FieldList<AspectScaleFit>&) {}
    void Update() override;
};

}  // namespace jiffy

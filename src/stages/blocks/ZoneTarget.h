#pragma once
// On each lane zone: the point a block that enters the zone steers to.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class ZoneTarget : public eng::Component {
public:
    eng::Handle<eng::GameObject> Point;
    static void Fields(eng::FieldList<ZoneTarget>& f) { f("point", &ZoneTarget::Point); }
};

}  // namespace jiffy

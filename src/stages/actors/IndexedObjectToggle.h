#pragma once
// A numbered set of objects switched on and off together or one at a time (the four push arrows on
// a block's selection marker).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

namespace jiffy {

class IndexedObjectToggle : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> Objects;

    static void Fields(eng::FieldList<IndexedObjectToggle>& f) {
        f("objects", &IndexedObjectToggle::Objects);
    }

    void SetAll(bool active);
    // An index outside the list does nothing.
    void SetOne(int index, bool active);
    bool IsOn(int index) const;
};

}  // namespace jiffy

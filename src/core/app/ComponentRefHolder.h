#pragma once
// Holds a reference to an object and hands out that object's animator, for content that names an
// animated object once and asks for its animator later.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace jiffy {

class ComponentRefHolder : public eng::Component {
public:
    eng::Handle<eng::GameObject> target;

    static void Fields(eng::FieldList<ComponentRefHolder>& f);
    // The animator of the referenced object; null when the object is gone or has none.
    eng::Animator* Get() const;
};

}  // namespace jiffy

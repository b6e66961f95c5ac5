#pragma once
// One row of the debug menu: an entry row (label, value and an optional second value, each on a cell
// whose image shows the cursor), or a page row of the page grid (a cell and the page's title).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class DebugMenuRowView : public eng::Component {
public:
    eng::Handle<eng::GameObject> labelCell, valueCell, secondCell;
    eng::Handle<eng::Text> label, value, second;

    static void Fields(eng::FieldList<DebugMenuRowView>& f);
    std::vector<eng::Image*> GetCellImages() const;
};

class DebugMenuPageRowView : public eng::Component {
public:
    eng::Handle<eng::GameObject> image;
    eng::Handle<eng::Text> title;

    static void Fields(eng::FieldList<DebugMenuPageRowView>& f);
};

}  // namespace jiffy

#pragma once
// Writes one text into two text components at once (a run's name is drawn twice, face and shadow).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class Text;
}

namespace jiffy {

class WidgetPairForwarder : public eng::Component {
public:
    eng::Handle<eng::Text> firstText, secondText, firstMirror, secondMirror;

    static void Fields(eng::FieldList<WidgetPairForwarder>& f);
    // Nothing unless both texts of the pair exist.
    void SetFirstText(const std::string& text);
    void SetSecondText(const std::string& text);
};

}  // namespace jiffy

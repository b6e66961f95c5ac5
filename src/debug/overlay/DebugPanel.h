#pragma once
// A tin plate that fits itself around its text: the plate shows only while there is text, and the
// panel grows to the text's lines, wrapping those wider than the widest it may be. The overlay's text
// panels and its two frame displays are made of it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class DebugPanel : public eng::Component {
public:
    static constexpr int kExecutionOrder = 1000;  // after whoever wrote the text this frame

    eng::Handle<eng::Text> text;
    eng::Handle<eng::GameObject> plate;
    float maxWidth = 1100;              // widest the text may stand, canvas units
    glm::vec4 padding{32, 30, 32, 30};  // left, bottom, right, top: the plate's content insets

    static void Fields(eng::FieldList<DebugPanel>& f);
    void LateUpdate() override;
    // Sizes the panel for its current text now.
    void Fit();

private:
    std::string fitted_;
    bool fittedOnce_ = false;
};

}  // namespace jiffy

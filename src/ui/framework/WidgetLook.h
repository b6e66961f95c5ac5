#pragma once
// The look of one kit widget (button, list row, tab) in the four menu states: its face takes the art
// kit's picture of the state, the focus ring shows on the highlighted and the chosen widget, and the
// widget eases to a slightly larger size under the cursor and dips when chosen. It runs on real time,
// so that the pause menu animates while the game stands still.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class WidgetLook : public eng::Component {
public:
    enum class State { Reset = 0, Normal = 1, Cursor = 2, Decided = 3, Disabled = 4 };

    eng::Handle<eng::Image> face;
    eng::Handle<eng::GameObject> focus;
    eng::Handle<eng::Text> label;
    std::string normalSprite, focusedSprite, pressedSprite, disabledSprite;
    glm::vec4 labelColour{1}, labelFocusedColour{1}, labelDisabledColour{1};
    // The chosen state's label, for faces that turn light when chosen (a selected tab); a negative red
    // means the focused colour.
    glm::vec4 labelDecidedColour{-1, 0, 0, 0};
    float focusScale = 1.06f;

    static void Fields(eng::FieldList<WidgetLook>& f);
    void Start() override { Apply(true); }
    void Update() override;
    // Takes a state by the menu state names ("Reset", "Normal", "Cursor", "Decided", "Disabled").
    bool SetState(const std::string& name);
    void SetState(State state);
    State Current() const { return state_; }
    static bool StateOf(const std::string& name, State& out);

private:
    void Apply(bool snap);
    State state_ = State::Reset;
    float scale_ = 1;
    float pulse_ = 0;
};

}  // namespace jiffy

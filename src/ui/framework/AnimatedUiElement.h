#pragma once
// An animated part of a view: it plays named states, guarded so that the state already playing is
// not restarted, and holds the part's texts, picture and linked objects for its view. A part with an
// animator plays the animator's states; a kit widget without one shows the state through its
// WidgetLook.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "ui/framework/CanvasRendererGroup.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class WidgetLook;

class AnimatedUiElement : public eng::Component {
public:
    eng::Handle<eng::Animator> animator;
    eng::Handle<WidgetLook> look;
    eng::Handle<eng::Text> label;
    eng::Handle<eng::Text> subText;
    eng::Handle<eng::Image> image;
    eng::Handle<eng::GameObject> linkedObject1, linkedObject2, linkedObject3;
    std::unique_ptr<CanvasRendererGroup> renderers;

    static void Fields(eng::FieldList<AnimatedUiElement>&) {}
    // Finds the animator and the look on its own object.
    void BindOwnParts();

    // False with nothing to play on, or when not forced and `state` is already current.
    bool Play(const std::string& state, bool force, float timeOffset = 0);
    void ResetState();
    void Disable();
    bool IsFinished() const;
    void SetLabel(const std::string& text);
    void SetSubText(const std::string& text);
    void SetRenderersVisible(bool visible);
    const std::string& CurrentState() const { return currentState_; }
    int PlayCount() const { return plays_; }

private:
    std::string currentState_;
    int plays_ = 0;
};

}  // namespace jiffy

#pragma once
// What it really is: the stage prompt after a cleared single stage. It names the stage and shows its
// emblem while the game is paused, and waits for confirm, start, a click or a touch; half a second
// after the confirm it reports done and its creator destroys it. Hidden and unconfirmable while time
// is stopped.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

struct StageDefinition;
class PromptPanelView;

class PopupScreenD : public eng::Component {
public:
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr const char* kCaptionKey = "stage_prompt.caption";
    static constexpr const char* kObjectName = "[StagePrompt]";
    bool done = false;
    bool confirmed = false;
    const StageDefinition* stage = nullptr;

    // Null when the current stage has no definition (then there is no prompt).
    static PopupScreenD* Create();
    static void Fields(eng::FieldList<PopupScreenD>&) {}
    void Start() override;
    void Update() override;
    void KeepVisible();
    static PromptPanelView* GetPanel();

private:
    eng::Routine Run();
};

}  // namespace jiffy

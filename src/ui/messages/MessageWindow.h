#pragma once
// One message or question on screen, on an object of its own under the overlay root: it opens the
// popup when it starts, keeps it shown until the player answers, plays the close and reports done
// half a second later; its creator then destroys its object and reads the answer.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class PopupMessageView;

class MessageWindow : public eng::Component {
public:
    static constexpr float kCloseSeconds = 0.5f;

    bool done = false;
    bool confirmed = false;
    int mode = 0;  // 0 a plain message, 1 a question with two answers
    int value = 1;

    void ShowText(const std::string& text);
    void Start() override;
    void Update() override { KeepVisibleIfConfirmed(); }

    void KeepVisible();
    void KeepVisibleIfConfirmed() {
        if (confirmed) KeepVisible();
    }
    // The popup's answer: 0 the first answer (yes), 1 the second, 5 the backdrop.
    static int GetPopupCursor();
    static PopupMessageView* GetPopupView();

private:
    eng::Routine Run();
};

}  // namespace jiffy

#pragma once
// The title: shows the title actor (the game's name and the start prompt) over the workshop with the
// title music, and waits for the start input, which leads to the main menu, or for the cancel input
// (or the back button), which asks whether to quit. Only its quit question ends the application.
#include <string>

#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class MessageWindow;

enum class TitleState : int32_t {
    FadingIn = 0,
    Waiting = 1,
    Starting = 2,
    Leaving = 3,
    QuitQuestion = 4,
    Quitting = 5,
    Unused = 6,
};

class TitleScreenController : public GameServices {
public:
    static constexpr const char* kTitleTextKey = "title.name_lines";
    static constexpr const char* kQuitQuestionKey = "title.quit_question";
    static constexpr int kStartBit = 22, kLeftMouseBit = 24, kRightMouseBit = 25, kTouchBit = 31;

    std::string titleActorPrefab;
    static void Fields(eng::FieldList<TitleScreenController>& f);

    void Start() override { StartRoutine(TitleScreenRoutine()); }
    void OnDestroy() override { ClearScene(); }

    void EnterState();
    void UpdateState();
    void ClearScene();

    TitleState State() const { return states_.Current(); }
    bool Leaving() const { return leaving_; }
    MessageWindow* QuitWindow() const;
    eng::GameObject* TitleActor() const { return actor_.Get(); }

private:
    eng::Routine TitleScreenRoutine();

    StateMachine<TitleState> states_;
    eng::Handle<eng::GameObject> actor_;
    eng::Handle<eng::GameObject> window_;
    bool leaving_ = false;
};

}  // namespace jiffy

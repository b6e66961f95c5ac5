#pragma once
// The boot screen: applies the stored audio settings, loads the save through the save file manager
// (a missing file is no error), shows a message window when the file could not be read, then
// enables saving, applies the display settings, fills each world's progress for stage select and
// asks for the title.
#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace jiffy {

class MessageWindow;

enum class BootState : int32_t { Settings = 0, Loading = 1, LoadError = 2, Finish = 3, Unused = 4 };

class BootSceneController : public GameServices {
public:
    static constexpr const char* kLoadErrorKey = "boot.load_error";

    static void Fields(eng::FieldList<BootSceneController>&) {}
    void Start() override { StartRoutine(BootSceneRoutine()); }

    void UpdateState();
    void CheckState();
    BootState State() const { return states_.Current(); }
    bool Done() const { return done_; }
    MessageWindow* Window() const;
    // Hands the stored volumes and mutes to the mixer (also the options screen's, on every change).
    static void ApplyAudioSettings();

private:
    eng::Routine BootSceneRoutine();

    bool done_ = false;
    StateMachine<BootState> states_;
    eng::Handle<eng::GameObject> window_;
};

}  // namespace jiffy

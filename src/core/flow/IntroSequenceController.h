#pragma once
// The intro: the studio's logo splash, the intro movie and the game's logo splash, each faded in and
// out and each skippable; a skip jumps to the start of the next part, never straight to the end.
// Then it asks for the boot screen.
#include <string>

#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class VideoPlayer;
}

namespace jiffy {

enum class IntroState : int32_t {
    FirstSplashIn = 0,
    FirstSplash = 1,
    FirstSplashOut = 2,
    VideoIn = 3,
    Video = 4,
    VideoOut = 5,
    SecondSplashIn = 6,
    SecondSplash = 7,
    SecondSplashOut = 8,
    Finished = 9,
    Unused = 10,
};

class IntroSequenceController : public GameServices {
public:
    static constexpr float kSplashSeconds = 3;
    static constexpr float kFadeSeconds = 0.5f;

    std::string videoPrefab;  // the prefab that carries the intro movie's player
    static void Fields(eng::FieldList<IntroSequenceController>& f);

    void Start() override;
    void Update() override;

    void EnterState();
    void UpdateState(float dt);
    bool IsSkipPressed() const;
    // The state that a skip leads to from `state` (the table of the intro).
    static IntroState SkipTarget(IntroState state);

    IntroState State() const { return states_.Current(); }
    eng::VideoPlayer* Player() const { return player_.Get(); }

private:
    static void Fade(bool in);

    StateMachine<IntroState> states_;
    eng::Handle<eng::GameObject> video_;
    eng::Handle<eng::VideoPlayer> player_;
    float splashTimer_ = 0;
};

}  // namespace jiffy

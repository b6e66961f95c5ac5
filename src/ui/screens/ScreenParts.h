#pragma once
// Small pieces the menu screens share: the bottom bar's hint line, the interface views a screen
// reaches each frame (backdrop, bottom bar, points counter), and the check of unlock conditions that
// runs after a screen changes what the player owns.
#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedButtonGroup;
class AnimatedUiElement;
class SceneContentLoader;
class PlayerInputState;
class TickerView;
enum class PointerGesture : int32_t;

class ScreenParts {
public:
    static constexpr const char* kHintPath = "UiRoot/Ticker/Hint/Text";

    // Binds the bottom bar's hint text once (views call it when they bind).
    static void BindHint(const SceneContentLoader& content);
    static void SetHint(const std::string& key);
    static TickerView* Ticker();
    // This frame's input, or no input at all before the first frame.
    static const PlayerInputState& Input();
    // The gesture of a mouse or touch release this frame, if any.
    static PointerGesture Release();
    // The bottom bar's back button was clicked this frame.
    static bool BackClicked();
    // The menu backdrop and the bottom bar for this frame.
    static void TickMenuFrame(float dt);
    static void ShowPoints();

    // A click target with the id on the object (kept when it has one), added to the group.
    static void AddTarget(AnimatedButtonGroup& group, eng::GameObject* object, int id);
    // The object's animated part (added and bound to the object's own look when it has none).
    static AnimatedUiElement* LookOn(eng::GameObject* object);

    // The unlock check after a change of the card or a draw (the results screen's, on saved progress
    // only): grants what is met and returns the message queue that shows it (it removes itself after
    // its last message), or null when nothing was met. `queue` is a queue already open, which takes
    // the new messages behind its own; `withDailyGoals` also checks today's goals, twice, so that one
    // met by the first pass is announced.
    static eng::GameObject* RunUnlockCheck(bool withDailyGoals, eng::GameObject* queue = nullptr);

private:
    static eng::Handle<eng::Text>& Hint();
};

}  // namespace jiffy

#pragma once
// The cursor-menu rules every menu view shares, written once: the decided and cancelled flags, the
// cursor that wraps and steps over choices that are switched off, the confirm, click and cancel
// tests, the three interface sounds and the four button states (reset, normal, cursor, decided).
// A button still in its reset state is not moved to normal, so after an open only the cursor's button
// changes until the cursor has visited the others.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/AnimatedUiElement.h"

namespace jiffy {

class PlayerInputState;

enum class UiSound { Cursor, Confirm, Cancel };

class CursorMenu {
public:
    enum class ButtonState { Reset = 0, Normal = 1, Cursor = 2, Decided = 3 };
    enum class Axis { Vertical, Horizontal };
    static constexpr const char* kStateNames[4] = {"Reset", "Normal", "Cursor", "Decided"};
    static constexpr const char* kDisabledState = "Disabled";
    static constexpr int kStartBit = 22;
    static constexpr int kRightMouseBit = 25;

    bool decided = false;
    bool cancelled = false;
    int cursor = 0;

    void AddButton(AnimatedUiElement* element);
    int Count() const { return static_cast<int>(buttons_.size()); }
    AnimatedButtonGroup& Group() { return group_; }
    AnimatedUiElement* Button(int i) const;

    // A choice switched off shows as disabled, takes no click and is stepped over by the cursor.
    void SetChoiceEnabled(int i, bool enabled);
    bool ChoiceEnabled(int i) const;

    // Clears the flags, puts the cursor on `first` (or the next choice that is on), highlights, and
    // shows and enables every target of a choice that is on.
    void Open(int first = 0);
    void Highlight(int at);
    void PlayButtonState(int i, ButtonState state, bool force);
    void PlayDecided(int i) { PlayButtonState(i, ButtonState::Decided, true); }

    // The confirm test: the confirm bit (and start, where the view takes it) or a click decides; a
    // click decides for the clicked button. Without a decision it runs the navigation. True on the
    // frame of the decision.
    bool Update(const PlayerInputState& in, Axis axis = Axis::Vertical, bool acceptStart = false);
    bool Confirm(const PlayerInputState& in, bool acceptStart = false);
    // Up and down (or left and right): wraps, steps over choices that are off; both at once keep the
    // cursor but still sound. True when a direction was seen.
    bool Navigate(const PlayerInputState& in, Axis axis = Axis::Vertical);
    // Cancel bit, right mouse button or the bottom bar's back button: sounds, decided and cancelled.
    bool Cancel(const PlayerInputState& in, bool backClicked);

    // The step of the cursor by `delta` (-1, 0, 1) over the choices that are on.
    int Stepped(int from, int delta) const;

    // Where the three interface sounds go (the audio manager; tests listen here).
    static std::function<void(UiSound)>& SoundSink();
    static void Play(UiSound sound);

private:
    std::vector<eng::Handle<AnimatedUiElement>> buttons_;
    std::vector<bool> enabled_;
    AnimatedButtonGroup group_;
};

}  // namespace jiffy

#pragma once
// One of the two word lists of the card screen's title tab: the owned first words (category 0) or
// the owned second words (category 1), six rows at a time. One list has the keyboard and pad focus
// (PlayerProfileScreenController::ActiveWordCategory); left and right hand it to the other list, up
// and down move in it and confirm puts its word on the card. A click into the list without the focus
// first moves the focus and the cursor there; the next click or confirm puts the word on.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/ScrollingList.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;
class ProfileCardView;
class SceneContentLoader;

struct WordEntry {
    int32_t id = 0;
    bool isNew = false;
};

class TitleWordPickerView {
public:
    static constexpr int kRows = 6;
    static constexpr const char* kPanel = "UiRoot/PlayerCard/Words";
    static constexpr const char* kLists[2] = {"UiRoot/PlayerCard/Words/First",
                                              "UiRoot/PlayerCard/Words/Second"};

    TitleWordPickerView(const SceneContentLoader& content, int category, ProfileCardView* card);

    void Open(int activeCategory);
    // Every frame while the title tab shows (on both lists): marks what is on screen as seen; only the
    // focused list shows its arrows; the first list asks for the shared panel.
    void Show(int activeCategory);
    void ApplyVisibility();
    // Confirm first, else navigation. True when something changed (a word put on, or the focus moved
    // by a click).
    bool Update(const PlayerInputState& in, int activeCategory);
    void EnableInput();
    void DisableInput();

    int Category() const { return category_; }
    const ScrollingList& List() const { return list_; }
    const std::vector<WordEntry>& Entries() const { return entries_; }

private:
    struct Row {
        eng::Handle<eng::GameObject> root, equipped, badge;
        eng::Handle<AnimatedUiElement> look;
        eng::Handle<eng::Text> label;
    };
    void Refresh(int activeCategory, bool markSeen, bool updateScrollbar);
    int32_t EquippedId() const;

    int category_;
    ProfileCardView* card_;
    VisibilityHandle panel_;
    std::array<Row, kRows> rows_;
    AnimatedButtonGroup rowButtons_;
    ScrollingList list_{1, kRows};
    std::vector<WordEntry> entries_;
    bool panelRequested_ = false;
};

}  // namespace jiffy

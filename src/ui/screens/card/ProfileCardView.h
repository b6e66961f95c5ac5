#pragma once
// The player card on the card screen: the card itself (icon, the two-word title, the player's name)
// and the two tabs above the pickers, icons (0) and title words (1), switched by the shoulders, the
// two arrows or a click on the other tab.
#include <array>
#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;
class WidgetLook;
class SceneContentLoader;

class ProfileCardView {
public:
    static constexpr const char* kRoot = "UiRoot/PlayerCard";
    static constexpr const char* kCaptionKey = "card.caption";
    static constexpr const char* kTabKeys[2] = {"card.tab.icons", "card.tab.titles"};
    static constexpr const char* kHintKeys[2] = {"card.hint.icons", "card.hint.titles"};
    // The arrows' animator states by cursor-menu state (reset, normal, cursor, decided): one and the
    // same nudge, so every request that is played replays it.
    static constexpr const char* kArrowStates[4] = {"Nudge", "Nudge", "Nudge", "Nudge"};
    // The parts of each tab header below kRoot, by tab: the face and label shown while the tab is
    // current, and those shown while it is not (the unselected face is the one that takes a click).
    static constexpr const char* kSelectedObjects[2] = {"/Tabs/Tab0/Selected", "/Tabs/Tab1/Selected"};
    static constexpr const char* kSelectedLabels[2] = {"/Tabs/Tab0/Selected/Label",
                                                       "/Tabs/Tab1/Selected/Label"};
    static constexpr const char* kUnselectedObjects[2] = {"/Tabs/Tab0/Unselected", "/Tabs/Tab1/Unselected"};
    static constexpr const char* kUnselectedLabels[2] = {"/Tabs/Tab0/Unselected/Label",
                                                         "/Tabs/Tab1/Unselected/Label"};

    // One tab header: the current tab shows its selected parts, the other tab its unselected ones.
    struct ProfileTab {
        eng::Handle<eng::Text> selectedLabel;
        eng::Handle<eng::Text> unselectedLabel;
        eng::Handle<eng::GameObject> selectedObject;
        eng::Handle<eng::GameObject> unselectedObject;
    };

    bool done = false;
    bool cancelled = false;
    int tab = 0;

    explicit ProfileCardView(const SceneContentLoader& content);

    void Open();
    // One frame: backing out, and the tab switches (both may happen in one frame).
    void Update(const PlayerInputState& in, bool backClicked);
    // The icon, title and name from the save's card.
    void RefreshCard();
    void EnableInput();
    void DisableInput();
    void RequestShow() { panel_.RequestShow(); }
    AnimatedUiElement* Arrow(int index) const { return arrows_[index & 1].Get(); }
    const ProfileTab& Tab(int index) const { return tabs_[index & 1]; }
    void ApplyVisibility() { panel_.Apply(); }

private:
    void RefreshTabs();

    VisibilityHandle panel_;
    eng::Handle<eng::Text> caption_, title_, name_;
    eng::Handle<eng::Image> icon_;
    std::array<ProfileTab, 2> tabs_;
    // The unselected faces' kit look: highlighted while the pointer is over the one that takes a click.
    std::array<eng::Handle<WidgetLook>, 2> unselectedLooks_;
    std::array<eng::Handle<AnimatedUiElement>, 2> arrows_;
    AnimatedButtonGroup tabButtons_, arrowButtons_;
};

}  // namespace jiffy

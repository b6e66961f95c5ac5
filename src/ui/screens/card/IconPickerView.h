#pragma once
// The icon tab of the card screen: the owned icons in a grid of three columns by three rows, with a
// cursor, page arrows and a scroll bar. Confirming a cell (or clicking it) puts that icon on the card.
// Icons that arrived since they were last seen carry a new badge for this visit; their new marks are
// cleared as soon as they are on screen. Built once, so the cursor and the scroll survive visits.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/ScrollingList.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace jiffy {

class PlayerInputState;
class ProfileCardView;
class SceneContentLoader;

struct IconEntry {
    int32_t id = 0;
    bool isNew = false;
};

class IconPickerView {
public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 3;
    static constexpr int kSlots = kColumns * kRows;
    static constexpr const char* kRoot = "UiRoot/PlayerCard/Icons";

    IconPickerView(const SceneContentLoader& content, ProfileCardView* card);

    // Rebuilds the entries from the owned icons.
    void Open();
    // Every frame while the icon tab shows: marks what is on screen as seen and asks for the panel.
    void Show();
    void ApplyVisibility();
    // Confirm first, else navigation; true when an icon was put on the card.
    bool Update(const PlayerInputState& in);
    void EnableInput();
    void DisableInput();

    const ScrollingList& List() const { return list_; }
    const std::vector<IconEntry>& Entries() const { return entries_; }

private:
    struct Slot {
        eng::Handle<eng::GameObject> root, cursor, badge;
        eng::Handle<eng::Image> picture;
    };
    void Refresh(bool markSeen, bool updateScrollbar);

    ProfileCardView* card_;
    VisibilityHandle panel_;
    std::array<Slot, kSlots> slots_;
    AnimatedButtonGroup slotButtons_;
    ScrollingList list_{kColumns, kRows};
    std::vector<IconEntry> entries_;
};

}  // namespace jiffy

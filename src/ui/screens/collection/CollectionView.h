#pragma once
// The collection screen's view: two tabs (every unlock condition with whether it has been met, and
// the day's goals with whether each was met today), a list of seven rows with a scroll bar and page
// arrows, and a detail panel with the selected entry's description and reward. Built once with the
// interface, so each tab reopens where it was left; the lists are rebuilt at every opening.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/ScrollingList.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class PlayerInputState;
class SaveData;
class SceneContentLoader;
class GameDatabase;

enum class CollectionTab : int32_t { Conditions = 0, Items = 1 };

struct CollectionEntry {
    int32_t id = 0;
    bool collected = false;
};

class CollectionView {
public:
    static constexpr int kRows = 7;
    static constexpr const char* kRoot = "UiRoot/Collection";
    static constexpr const char* kHeadingKey = "collection.heading";
    static constexpr const char* kTabKeys[2] = {"collection.tab.conditions", "collection.tab.items"};
    static constexpr const char* kCounterKey = "collection.counter";
    static constexpr const char* kRewardKey = "collection.reward";
    static constexpr const char* kFirstWordKey = "collection.reward.first_word";
    static constexpr const char* kSecondWordKey = "collection.reward.second_word";
    static constexpr const char* kPointsKey = "collection.reward.points";
    static constexpr const char* kEmptyKey = "collection.empty";

    bool decided = false;
    bool cancelled = false;

    explicit CollectionView(const SceneContentLoader& content);

    void Open();
    void EnableInput();
    void DisableInput();
    // One frame of browsing: cancel, row clicks, tab switches and cursor moves.
    bool Update(const PlayerInputState& in, bool backClicked);
    void RequestShow();
    void ApplyVisibility();

    CollectionTab Tab() const { return tab_; }
    // The window over the current tab's list; the other tab keeps its own place (`Place`).
    const ScrollingList& List() const { return list_; }
    struct Place {
        int row = 0;
        int top = 0;
    };
    Place PlaceOf(CollectionTab t) const;
    const std::vector<CollectionEntry>& Entries(CollectionTab t) const {
        return t == CollectionTab::Conditions ? conditionEntries_ : itemEntries_;
    }
    // The entry under the cursor of the current tab, or null for an empty list.
    const CollectionEntry* Selected() const;
    int ConditionsMet() const { return conditionsMet_; }
    int ItemsObtained() const { return itemsObtained_; }

    // A condition's name or description with its world and stage filled in.
    static std::string FormatConditionText(const std::string& key, int32_t target, int32_t stage,
                                           int32_t threshold);

private:
    struct Row {
        eng::Handle<eng::GameObject> root;
        eng::Handle<AnimatedUiElement> look;
        eng::Handle<eng::GameObject> mark;
        eng::Handle<eng::Text> label;
    };
    struct TabCaption {
        eng::Handle<AnimatedUiElement> look;
        eng::Handle<eng::Text> label;
    };

    void BuildLists(const SaveData& save, const GameDatabase& db);
    void RefreshList(bool updateScrollbar);
    void RefreshDetail();
    void SetTab(CollectionTab t);
    std::string EntryName(const CollectionEntry& e) const;

    VisibilityHandle handle_;
    eng::Handle<eng::Text> heading_, name_, description_, rewardLabel_, numberText_;
    eng::Handle<eng::Text> firstWordLabel_, firstWordText_, secondWordLabel_, secondWordText_;
    eng::Handle<eng::GameObject> numberReward_, iconReward_, firstWordReward_, secondWordReward_;
    eng::Handle<eng::Image> iconImage_;
    std::array<TabCaption, 2> captions_;
    AnimatedButtonGroup captionButtons_, switchButtons_, rowButtons_;
    std::array<Row, kRows> rows_;
    ScrollingList list_{1, kRows};
    std::array<Place, 2> places_{};
    std::vector<CollectionEntry> conditionEntries_, itemEntries_;
    int conditionsMet_ = 0, itemsObtained_ = 0, lineupSize_ = 0;
    CollectionTab tab_ = CollectionTab::Conditions;
};

}  // namespace jiffy

#pragma once
// The main menu, the hub between the title and every other screen: it fades in with the menu music,
// plays the burst of each item unlocked since the last visit, shows the day's notices (new draw
// prizes, and on the first visit of a calendar day the day's goals), then lets the grid take input
// and leaves for the chosen item's screen, or back to the title on cancel.
#include <string>
#include <vector>

#include "core/app/GameServices.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "save/data/LocalDateTime.h"

namespace jiffy {

class MainMenuGridView;

enum class MainMenuState : int32_t {
    Enter = 0,
    UnlockNotice = 1,
    DailyNotices = 2,
    Browse = 3,
    Chosen = 4,
    Closed = 5,
};

class MainMenuScreenController : public GameServices {
public:
    static constexpr const char* kMenuHintKey = "menu.hint.worlds";
    static constexpr const char* kArrivalsKey = "menu.notice.arrivals";
    static constexpr const char* kLineupKey = "menu.notice.lineup";
    static constexpr const char* kNotReadyKey = "menu.hint.not_ready";

    static void Fields(eng::FieldList<MainMenuScreenController>&) {}
    void Start() override;
    void Update() override;

    // The scene that an item leads to.
    static SceneId SceneOf(int item);
    MainMenuState State() const { return machine_.Current(); }
    bool Leaving() const { return leaving_; }

private:
    eng::Routine MainMenuRoutine();
    void TickViews();
    void EnterState();
    void UpdateState();
    bool ShowUnlockNotices();
    void ShowDailyNotices(const LocalDateTime& now);
    bool MessagesOpen();
    MainMenuGridView* Grid() const;

    bool leaving_ = false;
    StateMachine<MainMenuState> machine_;
    LocalDateTime startTime_;
    eng::Handle<eng::GameObject> notice_;
    std::vector<std::string> messages_;
    eng::Handle<eng::GameObject> window_;
};

}  // namespace jiffy

#pragma once
// The daily draw (opened from the main menu): spends points on an icon or title word the player does
// not own yet, chosen by weight among the prizes released by now. The first draw of a calendar day
// has its own price. Each cycle builds its candidates afresh (DrawPrizeCandidates), offers the menu, and
// after a draw plays the reveal and shows the prize; the save is committed after every draw. A draw that
// could give nothing takes nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/app/GameServices.h"
#include "core/data/DailyDrawPrizeTable.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "save/data/LocalDateTime.h"

namespace eng {
class Random;
}

namespace jiffy {

class DailyDrawView;
class SaveData;

enum class DrawState : int32_t {
    Prepare = 0,
    Checks = 1,
    Menu = 2,
    Decided = 3,
    Draw = 4,
    RevealA = 5,
    RevealB = 6,
    Result = 7,
    Leave = 8,
};

class DailyDrawScreenController : public GameServices {
public:
    static constexpr const char* kHintKey = "draw.hint";
    static constexpr const char* kTitleKey = "draw.title";
    static constexpr float kDrawSeconds = 1.0f, kRevealASeconds = 1.2f, kRevealBSeconds = 1.0f;
    static constexpr float kResultLockSeconds = 0.5f;

    static void Fields(eng::FieldList<DailyDrawScreenController>&) {}
    void Start() override;
    void Update() override {
        if (leaving_) TickViews();
    }
    void OnDestroy() override;
    void EnterState();
    void UpdateState();
    void TickViews();

    DrawState State() const { return states_.Current(); }
    bool Leaving() const { return leaving_; }
    const std::vector<int32_t>& Candidates() const { return candidates_; }
    // The price of the next draw: the first-of-the-day price when no draw was made on now's date.
    int32_t DrawCost() const;
    bool IsNewCalendarDay() const;
    // The screen that is open, or null.
    static DailyDrawScreenController* Current();

    // --- the draw's own rules (which prizes can be drawn at all: DrawPrizeCandidates)
    // The prizes a draw may give: candidates that grant a part not owned yet, with a weight above 0.
    static std::vector<int32_t> Drawable(const std::vector<int32_t>& candidates,
                                         const DailyDrawPrizeTable& prizes, const SaveData& save);
    // By weight among the candidates (weights of 0 or less never win); none when nothing can win.
    static std::optional<DailyDrawPrize> WeightedRandomPick(const std::vector<int32_t>& candidates,
                                                            const DailyDrawPrizeTable& prizes,
                                                            eng::Random& random);
    // Grants the prize; false (and nothing changed) when it gives nothing.
    static bool Grant(const DailyDrawPrize& prize, SaveData& save);

private:
    eng::Routine DailyDrawRoutine();
    void Prepare();
    void RefreshTexts();
    void SetInputEnabled(bool enabled);
    StateMachine<DrawState> states_;
    LocalDateTime now_;
    std::vector<int32_t> candidates_;
    std::optional<DailyDrawPrize> drawn_;
    eng::Handle<eng::GameObject> messages_;
    float timer_ = 0;
    bool leaving_ = false;
};

}  // namespace jiffy

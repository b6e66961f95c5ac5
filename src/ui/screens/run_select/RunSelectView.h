#pragma once
// The run select board: the eighteen runs as a column of five cards that scrolls with wrap-around,
// the record of the run under the cursor (this month's best, the all-time best, attempts, clears),
// two arrows and a scrollbar. The centre card carries the preview of its run (its name, how it is
// scored and the worlds of the stages it draws), spawned from the run's template and played by its own
// animator, or a cover while the column slides. Runs open in six groups of three as the worlds are cleared; a
// locked run can be browsed but not started. The cursor is kept between visits.
#include <array>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/AnimatedButtonGroup.h"
#include "ui/framework/VisibilityHandle.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Scrollbar;
class Text;
}  // namespace eng

namespace jiffy {

class AnimatedUiElement;
class AnimationQueue;
class PlayerInputState;
class SaveData;
class UiPressRelay;
struct LocalDateTime;
enum class PointerGesture : int32_t;

class RunSelectView {
public:
    static constexpr int kPlanCount = 18;
    static constexpr int kCards = 5, kCentre = 2;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kCardSpacing = 220;  // canvas units between the cards' centres
    static constexpr const char* kCardArtFormat = "run_card_{}";
    static constexpr const char* kHeaderKey = "run_select.title";
    static constexpr const char* kPreviewPathFormat = "Body/Previews/Preview{:02}";
    // The preview's animator states: its run open, its run locked, its run just chosen.
    static constexpr const char* kPreviewNormal = "Normal";
    static constexpr const char* kPreviewLocked = "Locked";
    static constexpr const char* kPreviewConfirmed = "Confirmed";

    explicit RunSelectView(eng::GameObject* holder);

    void Open();
    void EnableInput();
    void DisableInput();
    // True once decided (a run chosen or the screen cancelled).
    bool Update(const PlayerInputState& in, bool backClicked, PointerGesture release, float dt);
    void RequestShow() { handle_.RequestShow(); }
    VisibilityHandle& Handle() { return handle_; }

    static bool IsPlanUnlocked(int index);
    // The plan a card shows at rest around `cursor`.
    static int PlanAt(int cursor, int card) {
        return ((cursor + card - kCentre) % kPlanCount + kPlanCount) % kPlanCount;
    }
    // The plan for a scrollbar value: every plan owns an equal share of the track.
    static int PlanForScroll(float value);
    static std::string MonthlyText(const SaveData& save, int index, const LocalDateTime& now);
    static std::string BestText(const SaveData& save, int index);

    // Called by the scrollbar on a change or a press.
    void OnScroll();

    AnimatedButtonGroup& CardButtons() { return cardButtons_; }
    AnimatedButtonGroup& PreviousButtons() { return previousButtons_; }
    AnimatedButtonGroup& NextButtons() { return nextButtons_; }
    eng::Scrollbar* Scroll() const { return scrollbar_.Get(); }
    eng::Text* NameText() const { return name_.Get(); }
    eng::Text* MonthlyBestText() const { return monthly_.Get(); }
    eng::Text* BestRecordText() const { return best_.Get(); }
    eng::Text* AttemptsText() const { return attempts_.Get(); }
    int CardPlan(int card) const { return cardPlans_[static_cast<size_t>(card)]; }
    bool Sliding() const { return slideTimer > 0; }
    eng::GameObject* PreviewTemplate(int plan) const;
    eng::GameObject* Preview() const { return preview_.Get(); }
    AnimationQueue* PreviewAnimator() const { return previewAnimator_.Get(); }
    bool CoverShown() const;

    bool decided = false;
    bool cancelled = false;
    float slideTimer = 0;
    bool dragLock = false;
    static inline int cursor = 0;  // kept for the whole run: the screen reopens on the run chosen last

private:
    void LayOut(int firstOffset);
    void LayOutAtRest() { LayOut(-kCentre); }
    void FinishSlide();
    void FillTexts();
    void RefreshScrollbar();
    void SetColumnOffset(float y);
    // The centre card to `state`; a change to the selected or the confirmed state hides the cover and
    // spawns the preview, one to any other state shows the cover and removes the preview.
    void PlayCentre(const char* state, bool force);
    void SpawnPreview(bool confirmed);
    void DestroyPreview();
    void SetCover(bool shown);

    VisibilityHandle handle_;
    eng::Handle<eng::Text> header_, name_, description_, monthly_, best_, attempts_, clears_, lockNote_;
    std::array<eng::Handle<eng::Text>, 4> recordLabels_;
    eng::Handle<eng::RectTransform> column_;
    std::array<eng::Handle<eng::Image>, kCards> cardArt_;
    std::array<eng::Handle<eng::GameObject>, kCards> cardLocks_;
    std::array<int, kCards> cardPlans_{};
    std::array<eng::Handle<eng::GameObject>, kPlanCount> previewTemplates_;
    eng::Handle<eng::GameObject> preview_, cover_;
    eng::Handle<AnimationQueue> previewAnimator_;
    eng::Handle<AnimatedUiElement> centre_, start_;
    std::array<eng::Handle<AnimatedUiElement>, 2> arrows_;
    eng::Handle<eng::Scrollbar> scrollbar_;
    eng::Handle<eng::Image> scrollbarImage_;
    eng::Handle<UiPressRelay> scrollbarPress_;
    AnimatedButtonGroup cardButtons_, previousButtons_, nextButtons_;
    int slideDirection_ = 0;
    float arrowPressed_[2] = {0, 0};
};

}  // namespace jiffy

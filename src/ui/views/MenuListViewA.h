#pragma once
// MenuListViewA is the result panel of a finished run: the run's time or points, the plan's best of
// this month and of all time with their new-record badges, the points the run pays (counted up) and
// a row of two choices, the records or back to run select, moved between by left and right. It holds
// exactly those two choices, so the cursor never rests on one without a caption. No cancel.
#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/VisibilityHandle.h"
#include "ui/views/CountUpText.h"
#include "ui/views/ResultPanelMenu.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace jiffy {

class SceneContentLoader;

enum class RunResultChoice : int32_t { Records = 0, RunSelect = 1 };

class MenuListViewA final : public ResultPanelMenu {
public:
    static constexpr int kChoiceCount = 2;
    static constexpr const char* kPath = "UiRoot/Results/Run";
    static constexpr const char* kPanelPath = "UiRoot/Results/Run/Panel";
    static constexpr const char* kChoiceRowPath = "UiRoot/Results/Run/Panel/Choices";
    static constexpr const char* kButtonNames[kChoiceCount] = {"Records", "Next"};
    static constexpr const char* kCaptionKeys[kChoiceCount] = {"results.records", "results.continue"};
    static constexpr const char* kPrefix = "";
    static constexpr float kOpenSeconds = 0.35f;

    explicit MenuListViewA(const SceneContentLoader& content);

    int Cursor() const { return menu_.cursor; }

    // Clears decided, puts the cursor on choice 1 and the captions on the buttons; targets stay off
    // until EnableInput.
    void Open();
    // The panel rises into place (once a visit, when it is filled).
    void PlayEntrance();

    void SetTitle(const std::string& s);
    void SetValueLabel(const std::string& s);
    void SetHeading(const std::string& s);  // the monthly-best row's label
    void SetSecondHeading(const std::string& s);
    void SetValueText(const std::string& s);
    void SetSecondValueText(const std::string& s);  // monthly best
    void SetThirdValueText(const std::string& s);   // all-time best
    void SetFourthValueText(const std::string& s);  // monthly badge
    void SetFifthValueText(const std::string& s);   // all-time badge
    void SetPrefixedText(const std::string& s);
    void SetNumberText(uint32_t n) { reward_.Set(n); }
    void SetNewRecordMarkA(bool shown);  // monthly
    void SetNewRecordMarkB(bool shown);  // all time
    void SetChoiceRowShown(bool shown);
    void StartCount() { reward_.Start(); }
    void Step(float dt);

    void RequestShow() { root_.RequestShow(); }
    bool ApplyVisibility() { return root_.Apply(); }
    VisibilityHandle& Handle() { return root_; }
    const CountUpText& Reward() const { return reward_; }
    bool MonthlyBadgeShown() const;
    bool BestBadgeShown() const;
    const std::string& Text(const char* which) const;

private:
    // A decision lands the count at once.
    void OnDecided() override;

    VisibilityHandle root_;
    eng::Handle<eng::GameObject> panel_, choiceRow_, monthlyBadge_, bestBadge_;
    eng::Handle<eng::Text> title_, valueLabel_, label1_, label2_, pointsCaption_, value_, monthlyBest_, best_,
        monthlyBadgeText_, bestBadgeText_;
    CountUpText reward_;
    float openTime_ = 0;
    float restY_ = 0;
    float badgePulse_ = 0;
};

}  // namespace jiffy

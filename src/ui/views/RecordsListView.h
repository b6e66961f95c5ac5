#pragma once
// The result panel of a single stage: the stage's time or amount, the three medal thresholds, the
// points and bonus it pays (counted up as they are paid), three medal slots whose medals are stamped
// in one by one after a glint, and one button that leads on. The results screen writes every text;
// the panel owns its objects, its button and the confirm (there is no cancel: the result is kept).
#include <array>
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

enum class StageResultChoice : int32_t { Continue = 0 };

class RecordsListView final : public ResultPanelMenu {
public:
    static constexpr int kMedals = 3;
    static constexpr const char* kPath = "UiRoot/Results/Stage";
    static constexpr const char* kPanelPath = "UiRoot/Results/Stage/Panel";
    static constexpr const char* kButtonRowPath = "UiRoot/Results/Stage/Panel/Buttons";
    static constexpr const char* kButtonName = "Next";
    static constexpr const char* kButtonKey = "results.continue";
    static constexpr const char* kPrefix = "";
    static constexpr float kStampSeconds = 0.3f;
    static constexpr float kOpenSeconds = 0.35f;

    explicit RecordsListView(const SceneContentLoader& content);

    int cursor = 0;

    // Clears decided, puts the caption on the button and resets it; its targets stay off until
    // EnableInput. Does not show the panel.
    void Open();
    // The panel rises into place (once a visit, when it is filled).
    void PlayEntrance();

    void SetTitle(const std::string& s);
    void SetValueLabel(const std::string& s);
    void SetValue(const std::string& s);
    void SetThreshold(int slot, const std::string& s);
    void SetPrefixedText(const std::string& s);
    void SetBonusCaption(const std::string& s);
    void SetNumberA(uint32_t n) { points_.Set(n); }
    void SetNumberB(uint32_t n) { bonus_.Set(n); }
    // Lead objects glint just before their medal; medal objects are stamped in.
    void SetRowObjectA(int slot, bool shown);
    void SetRowObjectB(int slot, bool shown);
    void SetButtonRowShown(bool shown);
    // The two reward numbers start counting.
    void StartCount();
    // Per frame while the results screen shows the panel: the counts, stamps, glints and the panel's
    // own entrance.
    void Step(float dt);

    void RequestShow() { root_.RequestShow(); }
    bool ApplyVisibility() { return root_.Apply(); }
    VisibilityHandle& Handle() { return root_; }
    const CountUpText& Points() const { return points_; }
    const CountUpText& Bonus() const { return bonus_; }
    bool MedalShown(int slot) const;
    bool LeadShown(int slot) const;
    const std::string& ValueText() const;
    const std::string& ThresholdText(int slot) const;

private:
    // A decision lands every count at once, so what was paid is on screen as the panel leaves.
    void OnDecided() override;

    VisibilityHandle root_;
    eng::Handle<eng::GameObject> panel_, buttonRow_;
    eng::Handle<eng::Text> title_, valueLabel_, value_, pointsCaption_, bonusCaption_;
    std::array<eng::Handle<eng::Text>, kMedals> thresholds_;
    std::array<eng::Handle<eng::GameObject>, kMedals> leads_, medals_;
    std::array<float, kMedals> stamp_{}, glint_{};
    CountUpText points_, bonus_;
    float openTime_ = 0;
    float restY_ = 0;
};

}  // namespace jiffy

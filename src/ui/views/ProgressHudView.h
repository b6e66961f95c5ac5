#pragma once
// The heads-up display of every stage. A single stage shows its number and a gauge with three medal
// markers: on a timed stage the gauge drains as the clock runs, each marker stays filled while its
// medal is still within reach and the clock reads beside it; on the course it fills with the amount
// collected. A run shows its
// position and its clock, or its score for the score-based plans. The stage code refreshes it every
// frame it is to be seen; the interface root leaves it frozen under the pause menu.
#include <array>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/views/HudSlotIcon.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

struct StageRecord;

class ProgressHudView : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/Hud";
    static constexpr float kGaugeScale = 0.959f, kGaugeFloor = 0.041f;
    static constexpr const char* kRunPositionKey = "hud.run_position";
    static constexpr const char* kScoreUnitKey = "hud.score_unit";

    // What one refresh reads of the game's state.
    struct Inputs {
        int runMode = 0;
        int kind = 0;
        int stageIndex = 0;
        float stageTime = 0;
        float runTime = 0;
        int stageAmount = 0;
        int runScore = 0;
        int planId = 0;
        int runCursor = 0;
        int runPicks = 0;
        const StageRecord* record = nullptr;  // of the stage's kind and number; null is a content error
        int rating = 0;                       // medals the result earns now
    };

    explicit ProgressHudView(const SceneContentLoader& content);
    // From the game manager and the data tables.
    void Refresh();
    void Refresh(const Inputs& in);
    // False (logged) when a single stage has no record: the view is then not asked for this frame.
    bool LayoutSlots(const Inputs& in);
    void SetGauge(float x);
    void SetGaugeVisible(bool visible);

    static bool IsScorePlan(int planId) { return planId >= 10 && planId <= 12; }
    // m:ss.cc, truncated, minutes uncapped.
    static std::string FormatStageTime(float seconds);

    float GaugeFill() const;
    const HudSlotIcon& Marker(int i) const { return markers_[static_cast<size_t>(i)]; }
    eng::Text* StageLabel() const { return stageLabel_.Get(); }
    eng::Text* RunPositionText() const { return runPosition_.Get(); }
    eng::Text* RunTimeText() const { return runTime_.Get(); }
    eng::Text* RunScoreText() const { return runScore_.Get(); }
    eng::GameObject* RunTimeObject() const { return runTimeObject_.Get(); }
    // The single stage's clock readout beside the gauge (hidden on the course, whose amount has its own).
    eng::Text* ClockText() const { return clockText_.Get(); }
    eng::GameObject* ClockObject() const { return clockObject_.Get(); }
    eng::GameObject* RunScoreObject() const { return runScoreObject_.Get(); }
    eng::GameObject* GaugeGroup() const { return gaugeGroup_.Get(); }

private:
    eng::Handle<eng::Text> stageLabel_;
    eng::Handle<eng::GameObject> gaugeGroup_, markerGroup_, singleGroup_, runGroup_;
    eng::Handle<eng::Image> gaugeImage_;
    std::array<HudSlotIcon, 3> markers_;
    eng::Handle<eng::Text> runPosition_, runTime_, runScore_;
    eng::Handle<eng::GameObject> runPositionObject_, runTimeObject_, runScoreObject_;
    eng::Handle<eng::GameObject> clockObject_;
    eng::Handle<eng::Text> clockText_;
};

}  // namespace jiffy

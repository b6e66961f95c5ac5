/*
 * Turns the game's state into the stage display. Refresh without arguments copies what it needs
 * from the game manager and the data tables into an Inputs; the other Refresh uses that to switch
 * between the single-stage and run groups and to write the texts. LayoutSlots then sets the gauge
 * and the medal markers, and its result decides whether the view is requested for this frame.
 * Since the second form takes its state as an argument, it can be called with any values, though
 * it still needs GameManager for localized text.
 */
#include "ui/views/ProgressHudView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/data/StageKind.h"
#include "core/data/StageRecord.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace jiffy {
namespace {

constexpr int kCourseKind = 4;

// Replaces the first occurrence only; a text without the token comes back unchanged.
std::string Replace(std::string text, const std::string& token, const std::string& value) {
    if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

void SetActive(const eng::Handle<eng::GameObject>& o, bool active) {
    if (eng::GameObject* p = o.Get()) p->SetActive(active);
}

}  // namespace

ProgressHudView::ProgressHudView(const SceneContentLoader& content) {
    const std::string root = kPath;
    const char* view = "ProgressHudView";
    handle = VisibilityHandle(Require(content, view, root));
    singleGroup_ = Require(content, view, root + "/Single");
    stageLabel_ = RequireText(content, view, root + "/Single/StageTag/Text");
    gaugeGroup_ = Require(content, view, root + "/Single/Gauge");
    if (eng::GameObject* g = Require(content, view, root + "/Single/Gauge/Fill"))
        gaugeImage_ = g->GetComponent<eng::Image>();
    markerGroup_ = Require(content, view, root + "/Single/Gauge/Markers");
    // The scene numbers the medals from 1, so markers_[0] is Medal1.
    for (int i = 0; i < 3; ++i)
        markers_[static_cast<size_t>(i)] =
            HudSlotIcon(Require(content, view, fmt::format("{}/Single/Gauge/Markers/Medal{}", root, i + 1)));
    runGroup_ = Require(content, view, root + "/Run");
    runPositionObject_ = Require(content, view, root + "/Run/Position");
    runPosition_ = RequireText(content, view, root + "/Run/Position/Text");
    clockObject_ = Require(content, view, root + "/Single/Readout");
    clockText_ = RequireText(content, view, root + "/Single/Readout/Text");
    runTimeObject_ = Require(content, view, root + "/Run/Time");
    runTime_ = RequireText(content, view, root + "/Run/Time/Text");
    runScoreObject_ = Require(content, view, root + "/Run/Score");
    runScore_ = RequireText(content, view, root + "/Run/Score/Text");
}

// Works in whole hundredths: 83.456 s becomes 8345, which reads 1:23.45. Negative times show as
// 0:00.00, and 3600 s reads 60:00.00 as there is no hour field.
std::string ProgressHudView::FormatStageTime(float seconds) {
    const long long cs = static_cast<long long>(std::max(seconds, 0.0f) * 100.0f);
    return fmt::format("{}:{:02}.{:02}", cs / 6000, (cs / 100) % 60, cs % 100);
}

void ProgressHudView::Refresh() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm) return;
    Inputs in;
    in.runMode = gm->RunMode;
    in.kind = gm->CurrentKind;
    in.stageIndex = gm->StageIndex;
    in.stageTime = gm->StageTime;
    in.runTime = gm->RunTime;
    in.stageAmount = gm->StageAmount;
    in.runScore = gm->RunScore;
    in.planId = gm->RunOrder.planId;
    in.runCursor = gm->RunOrder.cursor;
    in.runPicks = static_cast<int>(gm->RunOrder.picks.size());
    // Only a single stage needs a record and a rating. Without a database the record stays null,
    // and LayoutSlots treats that like a missing record.
    if (const GameDatabase* db = GameManager::GetGameDatabase(); db && in.runMode == 0) {
        const StageKind kind = StageKindOf(in.kind);
        in.record = db->GetStageRecord(kind, in.stageIndex + 1);
        if (in.record) in.rating = db->GetStageRating(kind, in.stageIndex + 1, in.stageTime, in.stageAmount);
    }
    Refresh(in);
}

// Sets each group both ways on every call, so nothing from the previous mode stays visible when
// the mode changes between two refreshes.
void ProgressHudView::Refresh(const Inputs& in) {
    if (in.runMode == 0) {
        SetActive(singleGroup_, true);
        SetActive(runGroup_, false);
        SetActive(runPositionObject_, false);
        SetActive(runTimeObject_, false);
        SetActive(runScoreObject_, false);
        if (eng::Text* t = stageLabel_.Get()) t->SetText(GameManager::FormatCountText(in.stageIndex + 1));
        // The course is measured by an amount, so its clock is hidden and the clock text left
        // alone.
        const bool timed = in.kind != kCourseKind;
        SetActive(clockObject_, timed);
        if (eng::Text* t = clockText_.Get(); t && timed) t->SetText(FormatStageTime(in.stageTime));
    } else {
        SetActive(singleGroup_, false);
        SetActive(runGroup_, true);
        SetActive(runPositionObject_, true);
        SetActive(runTimeObject_, false);
        SetActive(runScoreObject_, false);
        // The cursor counts from 0: cursor 2 of 5 picks reads 3/5.
        const std::string position = fmt::format("{}/{}", in.runCursor + 1, in.runPicks);
        std::string format = GameManager::Localize(kRunPositionKey);
        // With no localized format the bare position is shown instead of an empty text.
        if (format.empty()) format = "{0}";
        if (eng::Text* t = runPosition_.Get()) t->SetText(Replace(format, "{0}", position));
        if (IsScorePlan(in.planId)) {
            SetActive(runScoreObject_, true);
            // The current stage's amount is added to the run's score, so the total moves during
            // play. A negative sum is raised to 0 first, because the cast to unsigned would turn
            // it into a huge number.
            const std::string value =
                FormatNumber(static_cast<uint32_t>(std::max(0, in.runScore + in.stageAmount)));
            if (eng::Text* t = runScore_.Get())
                t->SetText(fmt::format("{} {}", value, GameManager::Localize(kScoreUnitKey)));
        } else {
            SetActive(runTimeObject_, true);
            if (eng::Text* t = runTime_.Get()) t->SetText(FormatStageTime(in.runTime));
        }
    }
    // A missing record leaves the view unrequested, although its texts have been set by now.
    if (!LayoutSlots(in)) return;
    handle.RequestShow();
}

// Places the gauge and markers on one common scale. A run has neither and succeeds at once.
bool ProgressHudView::LayoutSlots(const Inputs& in) {
    if (in.runMode != 0) {
        SetGaugeVisible(false);
        return true;
    }
    SetGaugeVisible(true);
    const bool course = in.kind == kCourseKind;
    float t[3] = {0, 0, 0};
    float scale = 1;
    float value = 0;
    // Other kinds need no record and keep the defaults, a value of 0 on a scale of 1.
    if (in.kind >= 1 && in.kind <= 6) {
        if (!in.record) {
            eng::Log::Error("ProgressHudView: no record for stage {} of kind {}", in.stageIndex + 1, in.kind);
            return false;
        }
        t[0] = static_cast<float>(in.record->threshold1);
        t[1] = static_cast<float>(in.record->threshold2);
        t[2] = static_cast<float>(in.record->threshold3);
        // The scale reaches past the outer thresholds, so no marker sits at an end while both are
        // above 0. Thresholds 60, 40 and 20 give a scale of 80.
        scale = static_cast<float>(in.record->threshold1 + in.record->threshold3);
        value = course ? static_cast<float>(in.stageAmount) : in.stageTime;
    }
    // A record whose scale is 0 is a content error: the gauge then stands full and the markers at
    // the start rather than dividing by zero.
    const float ratio = scale > 0 ? value / scale : 0;
    // Time drains the gauge and the course fills it. On that scale of 80, a time of 20 gives a
    // ratio of 0.25 and a gauge of 0.75.
    SetGauge(course ? ratio : 1 - ratio);
    for (int i = 0; i < 3; ++i) {
        HudSlotIcon& m = markers_[static_cast<size_t>(i)];
        // A rating of 2 fills the first two markers.
        m.SetFilled(i < in.rating);
        const float at = scale > 0 ? t[i] / scale : 0;
        // Mirrored like the gauge so that both line up: in the example the timed markers stand at
        // 0.25, 0.5 and 0.75, and the gauge meets the third at 20 s.
        m.SetPosition(course ? at : 1 - at);
    }
    return true;
}

// Maps 0 to 1 onto a fill of 0.041 to 1, so 0.75 becomes about 0.76. Values outside that range,
// such as a time past the scale, are held within 0 and 1 by the clamp.
void ProgressHudView::SetGauge(float x) {
    if (eng::Image* g = gaugeImage_.Get())
        g->fillAmount = std::clamp(x * kGaugeScale + kGaugeFloor, 0.0f, 1.0f);
}

void ProgressHudView::SetGaugeVisible(bool visible) {
    SetActive(gaugeGroup_, visible);
    SetActive(markerGroup_, visible);
}

// Gives the fill after scaling, not the value passed to SetGauge: after SetGauge(0) it is 0.041.
// Without an image it is 0.
float ProgressHudView::GaugeFill() const {
    eng::Image* g = gaugeImage_.Get();
    return g ? g->fillAmount : 0;
}

}  // namespace jiffy

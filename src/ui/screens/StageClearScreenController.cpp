/*
 * Runs the results screen after a stage or a run: it records the result, checks unlocks, reveals
 * the rows step by step and then requests the next scene. Start launches a coroutine that calls
 * ShowResults once and afterwards, on unpaused frames with the fade settled, enters requested
 * states and advances their timers. runMode_ picks one of two state machines with its own panel;
 * both use the same timer. Messages found by the checks wait in a suspended queue panel until the
 * Messages state. Recording and checks come before CommitSave, so the later steps only display.
 */
#include "ui/screens/StageClearScreenController.h"

#include <fmt/format.h>

#include "core/app/AppRoot.h"
#include "core/app/GameLaunch.h"
#include "core/app/GameManager.h"
#include "core/app/GameSaveRules.h"
#include "core/audio/SoundNames.h"
#include "core/data/GameDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/CaptionCountView.h"
#include "ui/framework/CounterLabel.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/messages/MessageQueuePanel.h"
#include "ui/screens/ResultLedger.h"
#include "ui/views/MenuListViewA.h"
#include "ui/views/ProgressHudView.h"
#include "ui/views/RecordsListView.h"

namespace jiffy {
namespace {

constexpr const char* kValueWithUnitKey = "results.value_with_unit";

std::string L(const std::string& key) {
    return GameManager::Localize(key);
}

const Localizer& Localize() {
    // Built once and kept, so the ledger calls can be handed a reference that stays valid.
    static const Localizer f = [](const std::string& k) { return GameManager::Localize(k); };
    return f;
}

// "12 pcs": a number and a localised unit, through the value-with-unit format.
std::string ValueWithUnit(int64_t n, const std::string& unit) {
    // The sign is split off because FormatNumber takes an unsigned value. For -12 and "pcs" the
    // fallback "{0} {1}" becomes "-12 {1}" and then "-12 pcs". The 3 is the length of a
    // placeholder, and only the first of each is replaced, so a translation may swap their order
    // but not repeat them.
    std::string text = L(kValueWithUnitKey);
    if (text.empty()) text = "{0} {1}";
    std::string number = n < 0 ? "-" : "";
    number += MenuViewParts::FormatNumber(static_cast<uint32_t>(n < 0 ? -n : n));
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, unit);
    return text;
}

UiViewRoot* Ui() {
    return GameManager::GetUiRoot();
}
RecordsListView* StagePanel() {
    UiViewRoot* ui = Ui();
    return ui ? ui->StageResult() : nullptr;
}
MenuListViewA* RunPanel() {
    UiViewRoot* ui = Ui();
    return ui ? ui->RunResult() : nullptr;
}

AchievementService* Achievements() {
    return AppRoot::Exists() ? AppRoot::Instance()->Achievements() : nullptr;
}

// Moves the messages out of found, leaving its elements spent. Without a panel they are dropped,
// although the ledger check that produced them has already run.
void EnqueueAll(MessageQueuePanel* panel, std::vector<QueuedMessage>& found) {
    if (panel)
        for (QueuedMessage& m : found) panel->Enqueue(std::move(m));
}

// The stage that has just been played, with what its actors counted.
StagePlay PlayOf(const GameManager& gm) {
    // Copies the counters out of the game manager, so the ledger works on plain values. It is
    // built once for recording and again for the unlock conditions; both have to run before the
    // manager's counters are changed for another stage.
    StagePlay p;
    p.kind = StageKindOf(gm.CurrentKind);
    p.index = gm.StageIndex;
    p.time = gm.StageTime;
    p.amount = gm.StageAmount;
    p.walkerVariant = gm.WalkerVariant;
    StageCounters& c = p.counters;
    c.stageAmount = gm.StageAmount;
    c.moveCount = gm.MoveCount;
    c.partnerWalkers = gm.PartnerWalkers;
    c.partnerWalkersLost = gm.PartnerWalkersLost;
    c.tallyTargets = gm.TallyTargets;
    c.tallyHits = gm.TallyHits;
    // The letters A to D map to positions 0 to 3, here and in courseResults, so the order matters.
    c.partnerContacts = {gm.PartnerContactA, gm.PartnerContactB, gm.PartnerContactC, gm.PartnerContactD};
    c.boardFinalPower = gm.BoardFinalPower;
    c.sortTopColours.assign(gm.SortTopColours.begin(), gm.SortTopColours.end());
    c.blockMarkA = gm.BlockMarkA;
    c.blockMarkB = gm.BlockMarkB;
    c.blockGoalOrder.assign(gm.BlockGoalOrder.begin(), gm.BlockGoalOrder.end());
    c.courseFatalHit = gm.CourseFatalHit;
    c.courseResults = {gm.CourseResultsA, gm.CourseResultsB, gm.CourseResultsC, gm.CourseResultsD};
    return p;
}

}  // namespace

std::string StageClearScreenController::FormatStageTime(float seconds) {
    return ProgressHudView::FormatStageTime(seconds);
}

// Null once the panel's object is gone. The state machines use that as the sign that the last
// message has been closed.
MessageQueuePanel* StageClearScreenController::Messages() const {
    eng::GameObject* o = messages_.Get();
    return o ? o->GetComponent<MessageQueuePanel>() : nullptr;
}

void StageClearScreenController::Start() {
    recordedAt = ReadCalendar().time;
    FadeIn(kFadeSeconds);
    StartRoutine(StageClearScreenRoutine());
}

void StageClearScreenController::Update() {
    // While the screen is open the coroutine ticks the views. Once leaving is set it sleeps
    // through the fade, so Update takes over and keeps the panels and counters going.
    if (leaving) TickViews();
}

eng::Routine StageClearScreenController::StageClearScreenRoutine() {
    GameManager::StopAllMusic();
    ShowResults();
    while (!leaving) {
        const eng::Time& time = GetWorld().GetTime();
        // A time scale of zero is the pause: neither the states nor the views advance, and the
        // loop just waits a frame.
        if (time.timeScale == 0) {
            co_await eng::NextFrame{};
            continue;
        }
        // Until the fade-in has settled the views are ticked, but no state is entered and no timer
        // runs.
        if (IsFadeSettled()) {
            // The decision is looked at before the machines step, so a choice already made ends
            // the loop without another step.
            if (DecidedFlag()) {
                leaving = true;
                TickViews();
                FadeOut(kFadeSeconds);
                GameManager::FadeOutMusic(kFadeSeconds);
                // The timed wait matches the fade's length; the loop after it holds on if the fade
                // is still running, so the scene is not requested too soon.
                co_await eng::Seconds{kFadeSeconds};
                break;
            }
            StepStateMachines();
            UpdateStateMachines(time.deltaTime);
        }
        TickViews();
        co_await eng::NextFrame{};
    }
    while (IsFading()) co_await eng::NextFrame{};
    if (!runMode_) {
        RequestScene(SceneId::StageSelect);
    } else {
        MenuListViewA* run = RunPanel();
        // The cursor still holds the chosen row. Anything but Records, a missing panel included,
        // leads to the run selection.
        const bool records = run && run->Cursor() == static_cast<int>(RunResultChoice::Records);
        RequestScene(records ? SceneId::Records : SceneId::RunSelect);
    }
}

bool StageClearScreenController::DecidedFlag() const {
    // Each mode listens to its own panel, and a missing panel counts as undecided.
    if (runMode_) {
        MenuListViewA* run = RunPanel();
        return run && run->decided;
    }
    RecordsListView* stage = StagePanel();
    return stage && stage->decided;
}

void StageClearScreenController::ShowResults() {
    GameManager* gm = GameManager::Get();
    if (!gm) return;
    runMode_ = gm->RunMode != 0;
    // Taken before the result is recorded, because TickViews counts up from the old total to the
    // new one.
    pointsBefore_ = gm->GetPointsTotal();
    if (runMode_) {
        FillRunRows();
    } else {
        FillStageRows();
    }
    MessageQueuePanel* panel = CreateMessageQueuePanel();
    if (panel) {
        messages_ = &panel->Object();
        // Held back so that no message covers the rows while they are still being revealed;
        // entering the Messages state lifts this.
        panel->suspended = true;
    }
    // Twice: a goal that needs every other goal of the day is met once the first pass has marked them.
    CheckItemUnlocks(panel);
    CheckItemUnlocks(panel);
    // Has to follow the filling of the rows, since it passes on the rating that FillStageRows
    // stored.
    CheckClearedStageConditions(panel);
    CheckFeatureUnlocks(panel);
    // An empty panel is removed now. Clearing the handle makes Messages() null at once, so the
    // Messages state goes straight on to Choice instead of waiting for a window with nothing to
    // show.
    if (panel && panel->PendingCount() <= 0) {
        GetWorld().Destroy(panel->Object());
        messages_ = {};
    }
    // Comes last, so the recorded result, the rewards and the unlocks are committed together.
    GameManager::CommitSave();
}

void StageClearScreenController::FillStageRows() {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    // Requested before the panel is looked up: the states advance even without a panel, whereas a
    // missing manager or database leaves the machine unstarted.
    stageMachine_.Request(StageResultState::Start);
    GameManager::PlayMusic(sound::kResultsMusic, 0);

    const StagePlay play = PlayOf(*gm);
    // Recording also comes before the panel check, so a missing view does not cost the player the
    // result.
    const StageResult r = ResultLedger::RecordStage(gm->GetSaveData(), *db, play);
    pointsReward = r.points;
    bonusReward = r.bonus;
    rating = r.rating;

    RecordsListView* panel = StagePanel();
    if (!panel) return;
    const bool course = play.kind == StageKind::Course;
    panel->SetTitle(L(kTitleKey));
    panel->SetValueLabel(L(course ? kAmountLabelKey : kTimeLabelKey));
    panel->SetValue(course ? ValueWithUnit(play.amount, L(kAmountUnitKey)) : FormatStageTime(play.time));
    // Records are numbered from 1 while play.index starts at 0, so the first stage reads record 1.
    const StageRecord* record = db->GetStageRecord(play.kind, play.index + 1);
    const int32_t thresholds[3] = {record ? record->threshold1 : 0, record ? record->threshold2 : 0,
                                   record ? record->threshold3 : 0};
    for (int i = 0; i < RecordsListView::kMedals; ++i) {
        std::string text;
        // Without a record, or for a kind that is not a regular stage, the threshold text stays
        // empty instead of showing a zero.
        if (IsStageKind(play.kind) && record) {
            // The same three integers are amounts for a course and whole seconds for the other
            // kinds, hence the two formats.
            text = course ? ValueWithUnit(thresholds[i], L(kThresholdUnitKey))
                          : FormatStageTime(static_cast<float>(thresholds[i])) + L(kTimeSuffixKey);
        }
        panel->SetThreshold(i, text);
    }
    panel->SetPrefixedText(L(kPointsCaptionKey));
    panel->SetNumberA(static_cast<uint32_t>(pointsReward));
    panel->SetBonusCaption(L(kBonusCaptionKey));
    panel->SetNumberB(static_cast<uint32_t>(bonusReward));
    for (int i = 0; i < RecordsListView::kMedals; ++i) {
        // Both objects of each medal row start hidden; EnterStageState turns them on one at a time
        // as far as the rating reaches.
        panel->SetRowObjectA(i, false);
        panel->SetRowObjectB(i, false);
    }
    panel->Open();
    panel->PlayEntrance();
    // The buttons stay hidden until the Choice state shows them.
    panel->SetButtonRowShown(false);
}

void StageClearScreenController::FillRunRows() {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    // Replaces the time taken in Start, so the run is stored with the moment of recording.
    recordedAt = ReadCalendar().time;
    runMachine_.Request(RunResultState::Start);
    GameManager::PlayMusic(sound::kResultsMusic, 0);

    const int32_t planId = gm->RunOrder.planId;
    SaveData& save = gm->GetSaveData();
    const RunResult r =
        ResultLedger::RecordRun(save, *db, planId, RunProgress{gm->RunScore, gm->RunTime}, recordedAt);
    pointsReward = r.points;
    newBest = r.newBest;
    newMonthlyBest = r.newMonthlyBest;

    MenuListViewA* panel = RunPanel();
    if (!panel) return;
    panel->SetTitle(L(kRunTitleKey));
    panel->SetFifthValueText(L(kNewRecordKey));
    // The fifth text and mark B belong to the overall best, the fourth text and mark A to the
    // monthly best. Below, the third value is the overall best and the second the monthly one.
    panel->SetNewRecordMarkB(newBest);
    panel->SetFourthValueText(L(kNewRecordKey));
    panel->SetNewRecordMarkA(newMonthlyBest);
    panel->SetPrefixedText(L(kPointsCaptionKey));
    panel->SetNumberText(static_cast<uint32_t>(pointsReward));
    panel->SetHeading(L(kMonthlyBestKey));
    panel->SetSecondHeading(L(kBestKey));
    // Read after RecordRun, so the two best rows show what the save holds with this run taken into
    // account.
    const RunRecord* record = save.GetRunRecord(planId);
    const int32_t best = record ? record->Best : 0, monthly = record ? record->MonthlyBest : 0;
    if (r.byPoints) {
        const std::string unit = L(kAmountUnitKey);
        panel->SetValueLabel(L(kPointsRunLabelKey));
        panel->SetValueText(ValueWithUnit(gm->RunScore, unit));
        panel->SetThirdValueText(ValueWithUnit(best, unit));
        panel->SetSecondValueText(ValueWithUnit(monthly, unit));
    } else {
        panel->SetValueLabel(L(kTimeLabelKey));
        // RunTime is a float in seconds, but the saved bests are integers in hundredths: 62.5 s
        // corresponds to 6250. Each needs its own formatter.
        panel->SetValueText(FormatStageTime(gm->RunTime));
        panel->SetThirdValueText(SaveData::FormatCentiseconds(best));
        panel->SetSecondValueText(SaveData::FormatCentiseconds(monthly));
    }
    panel->Open();
    panel->PlayEntrance();
    // Unlike the stage buttons, this row is visible from the start; it takes no input until Choice
    // enables it.
    panel->SetChoiceRowShown(true);
}

// Uses only the game manager and the database, not the controller's own state, so other screens
// can call it too. A null panel is allowed: the ledger still runs on the save.
void StageClearScreenController::CheckItemUnlocks(MessageQueuePanel* panel) {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    std::vector<QueuedMessage> found;
    ResultLedger::CheckItemUnlocks(gm->GetSaveData(), *db, Localize(), found);
    EnqueueAll(panel, found);
}

void StageClearScreenController::CheckUnlockConditions(MessageQueuePanel* panel, int stageRating) {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    std::vector<QueuedMessage> found;
    // The null play tells the ledger that no stage has just been finished, so the rating comes
    // from the caller; ScreenParts passes 0.
    ResultLedger::CheckUnlockConditions(gm->GetSaveData(), *db, nullptr, stageRating, Localize(),
                                        Achievements(), found);
    EnqueueAll(panel, found);
}

void StageClearScreenController::CheckClearedStageConditions(MessageQueuePanel* panel) {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    const StagePlay play = PlayOf(*gm);
    std::vector<QueuedMessage> found;
    // Differs from CheckUnlockConditions in passing the finished play and the stored rating.
    ResultLedger::CheckUnlockConditions(gm->GetSaveData(), *db, &play, rating, Localize(), Achievements(),
                                        found);
    EnqueueAll(panel, found);
}

void StageClearScreenController::CheckFeatureUnlocks(MessageQueuePanel* panel) {
    GameManager* gm = GameManager::Get();
    const GameDatabase* db = GameManager::GetGameDatabase();
    if (!gm || !db) return;
    std::vector<QueuedMessage> found;
    ResultLedger::CheckFeatureUnlocks(gm->GetSaveData(), *db, found);
    EnqueueAll(panel, found);
}

void StageClearScreenController::StepStateMachines() {
    // Looping matters because entering a state may request another: Start and Pause are both
    // entered in one call.
    if (runMode_) {
        while (runMachine_.TryAdvance()) EnterRunState(runMachine_.Current());
    } else {
        while (stageMachine_.TryAdvance()) EnterStageState(stageMachine_.Current());
    }
}

void StageClearScreenController::EnterStageState(StageResultState s) {
    using S = StageResultState;
    RecordsListView* panel = StagePanel();
    const GameDatabase* db = GameManager::GetGameDatabase();
    const KeyedListsAsset* config = db ? &db->uiConfig : nullptr;
    const float leadDelay = config ? config->medalLeadDelay : 0;
    const float medalDelay = config ? config->medalDelay : 0;
    // Entering a lead step decides whether its medal was earned. With a rating of 2, slots 0 and 1
    // pass and slot 2, which needs 3, jumps to Messages. That jump is entered in the same call, so
    // the old timer is never counted down for a medal that is not shown.
    auto lead = [&](int slot, int needed, S next) {
        if (rating < needed) {
            stageMachine_.Request(S::Messages);
            return;
        }
        if (panel) panel->SetRowObjectA(slot, true);
        timer = leadDelay;
        (void)next;
    };
    // Slot runs from 0 to 2 and selects both the sound and the row object.
    auto medal = [&](int slot) {
        GameManager::PlaySfx(sound::kUiMedal[static_cast<size_t>(slot)]);
        if (panel) panel->SetRowObjectB(slot, true);
        timer = medalDelay;
    };
    switch (s) {
        case S::Start:
            stageMachine_.Request(S::Pause);
            break;
        case S::Pause:
            // Without a config the delay is 0, and the state then ends at its first countdown. The
            // point count starts here and runs alongside the medal steps.
            timer = config ? config->resultsDelay : 0;
            if (panel) panel->StartCount();
            break;
        case S::Medal1Lead:
            lead(0, 1, S::Medal1);
            break;
        case S::Medal1:
            medal(0);
            break;
        case S::Medal2Lead:
            lead(1, 2, S::Medal2);
            break;
        case S::Medal2:
            medal(1);
            break;
        case S::Medal3Lead:
            lead(2, 3, S::Medal3);
            break;
        case S::Medal3:
            medal(2);
            break;
        case S::Messages:
            if (MessageQueuePanel* m = Messages()) {
                // Releases the messages collected in ShowResults; UpdateStateMachines then waits
                // for the panel to disappear.
                m->suspended = false;
            } else {
                stageMachine_.Request(S::Choice);
            }
            break;
        case S::Choice:
            if (panel) {
                // Opens the panel again, after the first time in FillStageRows, before the buttons
                // appear and input is accepted.
                panel->Open();
                panel->SetButtonRowShown(true);
                panel->EnableInput();
            }
            break;
        case S::Decided:
            if (panel) panel->DisableInput();
            break;
    }
}

void StageClearScreenController::EnterRunState(RunResultState s) {
    using S = RunResultState;
    MenuListViewA* panel = RunPanel();
    const GameDatabase* db = GameManager::GetGameDatabase();
    switch (s) {
        case S::Start:
            runMachine_.Request(S::Pause);
            break;
        case S::Pause:
            // Runs have no medal steps, so this is their only timed state.
            timer = db ? db->uiConfig.resultsDelay : 0;
            if (panel) panel->StartCount();
            break;
        case S::Messages:
            if (MessageQueuePanel* m = Messages()) {
                m->suspended = false;
            } else {
                runMachine_.Request(S::Choice);
            }
            break;
        case S::Choice:
            if (panel) panel->EnableInput();
            break;
        case S::Decided:
            if (panel) panel->DisableInput();
            break;
    }
}

void StageClearScreenController::CountDown(float dt, StageResultState next) {
    // With a delay of 0.5 s and frames of 0.2 s the timer reads 0.3, 0.1, -0.1, and the third
    // frame makes the request. The new state is entered on the next step and sets a fresh timer,
    // so the overshoot is not carried over.
    timer -= dt;
    if (timer <= 0) stageMachine_.Request(next);
}

void StageClearScreenController::UpdateStateMachines(float dt) {
    // Only the machine of the current mode is advanced; the early return keeps the stage states
    // out of a run.
    if (runMode_) {
        using S = RunResultState;
        switch (runMachine_.Current()) {
            case S::Pause:
                timer -= dt;
                if (timer <= 0) runMachine_.Request(S::Messages);
                break;
            case S::Messages:
                // Null here means that the queue panel has gone, so the messages are over.
                if (!Messages()) runMachine_.Request(S::Choice);
                break;
            case S::Choice:
                // The panel is polled for a choice only in this state, so earlier presses do not
                // reach it through here.
                if (MenuListViewA* panel = RunPanel(); panel && panel->Update())
                    runMachine_.Request(S::Decided);
                break;
            default:
                break;
        }
        return;
    }
    using S = StageResultState;
    switch (stageMachine_.Current()) {
        case S::Pause:
            // Goes to the first lead step whatever the rating is; entering that step does the
            // check.
            CountDown(dt, S::Medal1Lead);
            break;
        case S::Medal1Lead:
            CountDown(dt, S::Medal1);
            break;
        case S::Medal1:
            CountDown(dt, S::Medal2Lead);
            break;
        case S::Medal2Lead:
            CountDown(dt, S::Medal2);
            break;
        case S::Medal2:
            CountDown(dt, S::Medal3Lead);
            break;
        case S::Medal3Lead:
            CountDown(dt, S::Medal3);
            break;
        case S::Medal3:
            CountDown(dt, S::Messages);
            break;
        case S::Messages:
            if (!Messages()) stageMachine_.Request(S::Choice);
            break;
        case S::Choice:
            if (RecordsListView* panel = StagePanel(); panel && panel->Update())
                stageMachine_.Request(S::Decided);
            break;
        default:
            break;
    }
}

void StageClearScreenController::TickViews() {
    UiViewRoot* ui = Ui();
    if (!ui) return;
    const float dt = GetWorld().GetTime().deltaTime;
    // The screen stands in the workshop of its own prefab, so the plain menu backdrop stays away.
    uint32_t counted = 0;
    if (runMode_) {
        if (MenuListViewA* panel = ui->RunResult()) {
            panel->Step(dt);
            panel->RequestShow();
            // The number the reward row shows at this moment, which the points tag adds to the old
            // total.
            counted = panel->Reward().Shown();
        }
    } else if (RecordsListView* panel = ui->StageResult()) {
        panel->Step(dt);
        panel->RequestShow();
        counted = panel->Points().Shown();
    }
    // The totals on the tags climb with the count; once the choice is live they show what the save holds.
    GameManager* gm = GameManager::Get();
    // Compares enum values, so states must stay declared in order of progress: one placed after
    // Choice would count as settled.
    const bool settled = runMode_ ? runMachine_.Current() >= RunResultState::Choice
                                  : stageMachine_.Current() >= StageResultState::Choice;
    if (gm) {
        if (CounterLabel* points = ui->Points()) {
            // Summed in 64 bits so that it cannot wrap before the cap. From 500 points with a new
            // total of 530, a count of 20 shows 520 and a count of 40 shows 530, never more than
            // the save holds.
            const uint64_t shown = static_cast<uint64_t>(pointsBefore_) + counted;
            points->SetValue(settled || leaving
                                 ? gm->GetPointsTotal()
                                 : static_cast<uint32_t>(std::min<uint64_t>(shown, gm->GetPointsTotal())));
            points->RequestShow();
        }
        if (CaptionCountView* progress = ui->Progress()) {
            // The bonus total does not climb: it shows the recorded value from the first tick.
            progress->SetCount(gm->GetBonusTotal());
            progress->ShowCaption();
        }
    }
}

JIFFY_COMPONENT(StageClearScreenController)

}  // namespace jiffy

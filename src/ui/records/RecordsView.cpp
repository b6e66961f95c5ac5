/*
 * Shows one run's leaderboard at a time and lets the player step between runs. Three panels share
 * a sliding container: panel 0 holds the current run, panel 1 the one before and panel 2 the one
 * after. A step changes plan at once and starts a slide; when its time is up, RefreshPanels puts
 * the container back and refills the panels around the new plan. plan and aroundPlayer decide what
 * the panels are filled with. Update must run each frame for the slide to move, and it returns
 * true only on a cancel.
 */
#include "ui/records/RecordsView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/app/AppRoot.h"
#include "core/app/GameManager.h"
#include "core/data/GameDatabase.h"
#include "core/input/PlayerInputState.h"
#include "core/input/PointerGestureTracker.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/text/Utf8.h"
#include "save/data/SaveData.h"
#include "steam/host/RecordsStore.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/KeyedSpriteSwitcher.h"
#include "ui/framework/RunPlanText.h"
#include "ui/framework/ViewParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "RecordsView";
constexpr const char* kRowFormat = "Row{}";
constexpr const char* kIconKeyFormat = "icon_{}";
constexpr const char* kFirstWordFormat = "card.first.{:03}";
constexpr const char* kSecondWordFormat = "card.second.{:03}";
constexpr int kWestBit = 6, kMiddleMouseBit = 26, kLeftShoulderBit = 16, kRightShoulderBit = 19;

bool Held(const PlayerInputState& in, int bit) {
    return in.IsPressed(bit) || in.IsRepeated(bit);
}

// Null without a database; Refresh then shows scores as times, since only a record can say that a
// run is scored by points.
const DrawPlan* PlanRecord(int planId) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? db->drawPlans.Get(planId) : nullptr;
}

// Fast at first and slow at the end: 0 gives 0, 0.5 gives 1 - 0.125 = 0.875, and 1 gives 1.
float EaseOutCubic(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

}  // namespace

// --- rows

RecordEntryRow::RecordEntryRow(eng::GameObject* panel, int row) {
    root = viewparts::Find(panel, kView, fmt::format(kRowFormat, row));
    eng::GameObject* r = root.Get();
    // A row without its root keeps empty handles, and Show and Hide then do nothing.
    if (!r) return;
    if (eng::GameObject* icon = viewparts::Find(r, kView, "Rank/Icon"))
        rankIcon = icon->GetComponent<KeyedSpriteSwitcher>();
    rankText = viewparts::FindText(r, kView, "Rank/Number");
    cardIcon = viewparts::FindImage(r, kView, "Who/Card");
    titleText = viewparts::FindText(r, kView, "Who/Title");
    nameText = viewparts::FindText(r, kView, "Who/Name");
    scoreLabel = viewparts::FindText(r, kView, "Score/Label");
    scoreText = viewparts::FindText(r, kView, "Score/Value");
    // A player's name is shown as written: never read as markup.
    if (eng::Text* t = nameText.Get()) t->literal = true;
}

std::string RecordEntryRow::ShownName(const std::string& name) {
    // The limit counts code points, not bytes, so a multi-byte letter is not split. A longer name
    // keeps kNameLimit points plus the ellipsis, one more than the limit.
    const std::u32string points = eng::DecodeUtf8(name);
    std::string out;
    const size_t n = std::min(points.size(), kNameLimit);
    for (size_t i = 0; i < n; ++i) {
        char32_t c = points[i];
        if (c < 0x20 || c == 0x7F) c = ' ';  // a control character would break the row's single line
        eng::AppendUtf8(out, c);
    }
    if (points.size() > kNameLimit) eng::AppendUtf8(out, U'\u2026');
    return out;
}

void RecordEntryRow::Hide() {
    if (eng::GameObject* r = root.Get()) r->SetActive(false);
}

void RecordEntryRow::Show(const LeaderboardRow& entry, bool pointsPlan) {
    eng::GameObject* r = root.Get();
    if (!r) return;
    r->SetActive(true);
    KeyedSpriteSwitcher* icon = rankIcon.Get();
    // Rows are reused for other runs and modes, so an icon left from an earlier entry is hidden
    // until this rank proves to need it.
    if (icon) icon->Object().SetActive(false);
    const std::string rank = fmt::format("{}", entry.GlobalRank);
    // Ranks 1 to 3 show the sprite whose key is the rank itself and blank the number. Other ranks,
    // and rows without the icon component, show the number.
    if (entry.GlobalRank >= 1 && entry.GlobalRank <= 3 && icon) {
        icon->Object().SetActive(true);
        icon->currentKey = rank;
        icon->Apply();
        viewparts::SetText(rankText.Get(), "");
    } else {
        viewparts::SetText(rankText.Get(), rank);
    }
    // An id the tables do not know shows the default part, never what the row showed before.
    const int iconId = entry.Details.First == 0 ? 1 : entry.Details.First;
    if (eng::Image* card = cardIcon.Get()) {
        const GameDatabase* db = GameManager::GetGameDatabase();
        const SpriteEntry* e =
            db ? db->uiConfig.GetSpriteTableC().Get(fmt::format(kIconKeyFormat, iconId)) : nullptr;
        if (!e) {
            eng::Log::Info("RecordsView: no card icon {}; the default is shown", iconId);
            e = db ? db->uiConfig.GetSpriteTableC().Get(fmt::format(kIconKeyFormat, 1)) : nullptr;
        }
        if (e) card->sprite = e->sprite;
    }
    // Id 0 counts as 1, and an id whose text comes back empty falls back to word 1 as well. With
    // the first format, id 7 looks up card.first.007.
    auto word = [](const char* format, int id) {
        std::string text = GameManager::Localize(fmt::format(fmt::runtime(format), id == 0 ? 1 : id));
        if (text.empty()) text = GameManager::Localize(fmt::format(fmt::runtime(format), 1));
        return text;
    };
    // The two words are joined with nothing between them, so a space has to come from the texts
    // themselves.
    viewparts::SetText(titleText.Get(), word(kFirstWordFormat, entry.Details.Second) +
                                            word(kSecondWordFormat, entry.Details.Third));
    viewparts::SetText(nameText.Get(), ShownName(entry.DisplayName));
    // Score is one number with two readings: the run's plan decides whether it is formatted as
    // points or as centiseconds.
    if (pointsPlan) {
        viewparts::SetText(scoreLabel.Get(), GameManager::Localize("records.points"));
        viewparts::SetText(scoreText.Get(), RunPlanText::Points(entry.Score));
    } else {
        viewparts::SetText(scoreLabel.Get(), GameManager::Localize("records.time"));
        viewparts::SetText(scoreText.Get(), SaveData::FormatCentiseconds(entry.Score));
    }
}

// --- panels

RecordsLevelPanel::RecordsLevelPanel(eng::GameObject* holder, int index) : index_(index) {
    eng::GameObject* panel =
        viewparts::Find(holder, kView, fmt::format("Board/Viewport/Container/Panel{}", index));
    for (int i = 0; i < kRows; ++i)
        rows_[static_cast<size_t>(i)] = std::make_unique<RecordEntryRow>(panel, i);
    emptyText_ = viewparts::FindText(panel, kView, "Empty");
    caption_ = viewparts::FindText(panel, kView, "Caption/Label");
}

// Adding n keeps the remainder from going negative. With n runs counted from 0, plan 0 gives n - 1
// on panel 1, and plan n - 1 gives 0 on panel 2.
int RecordsLevelPanel::PlanOf(int plan) const {
    const int n = RecordsView::kPlanCount;
    return index_ == 0 ? plan : index_ == 1 ? (plan - 1 + n) % n : (plan + 1 + n) % n;
}

eng::GameObject* RecordsLevelPanel::Empty() const {
    eng::Text* t = emptyText_.Get();
    return t ? &t->Object() : nullptr;
}

void RecordsLevelPanel::Refresh(const RecordsStore& store, int plan, bool aroundPlayer) {
    const int p = PlanOf(plan);
    // The plan index counts from 0, but the tables and the store are keyed from 1: index 4 reads
    // id 5.
    const int planId = p + 1;
    const DrawPlan* record = PlanRecord(planId);
    const bool points = record && record->ScoredByPoints();
    const auto& map = aroundPlayer ? store.NearbyEntries : store.TopEntries;
    static const LevelRecordList kNone;
    auto it = map.find(planId);
    // Refers either to the store's own list or to the static kNone, both of which outlive this
    // call. A run with no stored list therefore reads as an empty board.
    const std::vector<LeaderboardRow>& list = (it != map.end() ? it->second : kNone).Rows;
    viewparts::SetText(caption_.Get(), RunPlanText::Label(p));
    // Goes through all the rows even for a short list, so that rows left from a longer board are
    // hidden. Entries beyond kRows are not shown.
    for (int i = 0; i < kRows; ++i) {
        if (static_cast<size_t>(i) < list.size())
            Row(i).Show(list[static_cast<size_t>(i)], points);
        else
            Row(i).Hide();
    }
    if (eng::Text* e = emptyText_.Get()) {
        if (list.empty()) viewparts::SetText(e, GameManager::Localize("records.empty"));
        e->Object().SetActive(list.empty());
    }
}

// --- the view

RecordsView::RecordsView(eng::GameObject* holder, const RecordsStore& store) : store_(store) {
    handle_ = VisibilityHandle(viewparts::Find(holder, kView, "Board"));
    title_ = viewparts::FindText(holder, kView, "Board/Title/Label");
    caption_ = viewparts::FindText(holder, kView, "Board/Viewport/Container/Panel0/Caption/Label");
    modeLabel_ = viewparts::FindText(holder, kView, "Board/Mode/Label");
    if (eng::GameObject* c = viewparts::Find(holder, kView, "Board/Viewport/Container"))
        container_ = c->GetComponent<eng::RectTransform>();
    for (int i = 0; i < 3; ++i)
        panels_[static_cast<size_t>(i)] = std::make_unique<RecordsLevelPanel>(holder, i);
    const char* arrows[2] = {"Board/Previous", "Board/Next"};
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* a = viewparts::Find(holder, kView, arrows[i]);
        if (!a) continue;
        auto* e = a->GetComponent<AnimatedUiElement>();
        if (!e) e = &a->AddComponent<AnimatedUiElement>();
        e->BindOwnParts();
        arrows_[static_cast<size_t>(i)] = e;
        // The id is the arrow's place in the array: 0 for previous, 1 for next. Update compares
        // the clicked id with these numbers, so the order of the paths matters.
        if (MenuButtonTarget* t = viewparts::TargetOn(a->FindChild("Face"), i)) arrowButtons_.Add(t);
    }
    for (const char* part : {"Board/Mode/Face", "Board/Mode/Label"})
        if (MenuButtonTarget* t = viewparts::TargetOn(viewparts::Find(holder, kView, part), 0))
            toggleButton_.Add(t);
}

RecordsView::~RecordsView() = default;

void RecordsView::Open() {
    decided = cancelled = false;
    // The run and mode are reset before the refresh calls below, which read both.
    plan = 0;
    aroundPlayer = false;
    for (auto& a : arrows_)
        if (AnimatedUiElement* e = a.Get()) e->Play("Normal", true);
    RefreshHeader();
    RefreshPanels();
    viewparts::SetText(title_.Get(), GameManager::Localize(kTitleKey));
    arrowButtons_.ResetAll();
    toggleButton_.ResetAll();
}

void RecordsView::EnableInput() {
    arrowButtons_.SetEnabledAll(true);
    toggleButton_.SetEnabledAll(true);
}

void RecordsView::DisableInput() {
    arrowButtons_.SetEnabledAll(false);
    toggleButton_.SetEnabledAll(false);
}

// Writes to the same label as panel 0's own caption, so on a step the run's name changes as the
// slide starts, while the rows wait until it ends.
void RecordsView::RefreshHeader() {
    viewparts::SetText(caption_.Get(), RunPlanText::Label(plan));
    viewparts::SetText(modeLabel_.Get(), GameManager::Localize(aroundPlayer ? kAroundKey : kTopKey));
}

void RecordsView::SetOffset(float x) {
    if (eng::RectTransform* c = container_.Get()) c->anchoredPosition = {x, 0};
}

// Ends a running slide as well as refilling. Moving the container back and refilling panel 0
// belong together: either one alone would show the wrong run in the middle.
void RecordsView::RefreshPanels() {
    SetOffset(0);
    slide_ = 0;
    slideTime_ = 0;
    for (auto& p : panels_) p->Refresh(store_, plan, aroundPlayer);
    for (auto& a : arrows_)
        if (AnimatedUiElement* e = a.Get()) e->Play("Normal", false);
}

bool RecordsView::Update(const PlayerInputState& in, bool backClicked, PointerGesture release, float dt) {
    // After a slide the container snaps back and the panels are filled around the new run.
    if (slide_ != 0) {
        slideTime_ += dt;
        if (slideTime_ >= kSlideSeconds) {
            RefreshPanels();
        } else {
            // The minus sign moves the container towards negative x for a step to the next run.
            // Halfway through the time it has already covered 87.5% of the spacing.
            SetOffset(-slide_ * kPanelSpacing * EaseOutCubic(slideTime_ / kSlideSeconds));
        }
    }
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
        return true;
    }
    if (in.IsPressed(kWestBit) || in.IsPressed(kMiddleMouseBit) || toggleButton_.AnyClicked()) {
        toggleButton_.ClearClicked();
        GameManager::PlayCursorSound();
        aroundPlayer = !aroundPlayer;
        // Also cuts a running slide short, since the panels are refilled around the current plan
        // at offset 0.
        RefreshPanels();
        RefreshHeader();
        return false;
    }
    const int clicked = arrowButtons_.ClickedId();
    // A swipe to the right goes back and one to the left goes forward. If both directions are
    // asked for in one frame, next wins below.
    const bool previous = Held(in, kLeftShoulderBit) || release == PointerGesture::SwipeRight || clicked == 0;
    const bool next = Held(in, kRightShoulderBit) || release == PointerGesture::SwipeLeft || clicked == 1;
    arrowButtons_.ClearClicked();
    const int d = next ? 1 : previous ? -1 : 0;
    if (d == 0) return false;
    // Must run before plan changes. If a slide from 4 to 5 is interrupted by another step forward,
    // the panels are first centred on 5, with 6 on panel 2, and only then does plan become 6 and a
    // new slide start.
    if (slide_ != 0) RefreshPanels();  // a slide still running is cut short at the old run
    plan = (kPlanCount + plan + d) % kPlanCount;
    GameManager::PlayCursorSound();
    // Played after the RefreshPanels above, which would set the arrow back to Normal. The refresh
    // that ends the slide releases it.
    if (AnimatedUiElement* a = arrows_[d > 0 ? 1 : 0].Get()) a->Play("Decided", true);
    RefreshHeader();
    // Only arms the slide; the container first moves in the next Update, from offset 0.
    slide_ = d;
    slideTime_ = 0;
    return false;
}

}  // namespace jiffy

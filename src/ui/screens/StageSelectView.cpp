/*
 * Builds the stage grid out of one slot in the interface content and keeps the slots, the detail
 * card and the page arrows in line with the current world's entry. The entry is looked up by the
 * game manager's current kind on every use, so a change of world needs no notice here. Whether a
 * stage is open depends on the acknowledged progress, not on the live total, which lets the owner
 * hold back new stages until they are revealed. Open redraws everything, Update turns input into a
 * decision or a cursor move, and Tick applies the visibility requests and animates the page strip.
 * Slots count from zero, while stage numbers count from one.
 */
#include "ui/screens/StageSelectView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/audio/SoundNames.h"
#include "core/data/GameDatabase.h"
#include "core/data/StageKind.h"
#include "core/flow/SceneContentLoader.h"
#include "core/generic/SingletonWorld.h"
#include "core/input/PlayerInputState.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "stages/actors/AnimationQueue.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/WidgetLook.h"
#include "ui/screens/StageSlotParts.h"
#include "ui/screens/WorldLook.h"

namespace jiffy {
namespace {

constexpr float kScrollRate = 5;  // of the distance left, per second

// A missing path is logged and comes back as null, so callers test the result and the rest of the
// screen is still built.
eng::GameObject* Find(const SceneContentLoader& content, const std::string& path) {
    eng::GameObject* o = content.FindByPath(path);
    if (!o) eng::Log::Error("StageSelectView: the interface has no {}", path);
    return o;
}

std::string Replace(std::string text, const std::string& token, const std::string& value) {
    // The search resumes after the inserted text, so a value that itself contains the token is not
    // expanded again and cannot keep the loop going.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string Format(const char* key, const std::string& value) {
    std::string format = GameManager::Localize(key);
    // With no localized text the bare value is shown instead of nothing.
    if (format.empty()) format = "{0}";
    return Replace(format, "{0}", value);
}

// Takes the stage number counted from one. Without a database the requirement is 0, which any
// acknowledged value meets.
int RequiredProgress(int world, int stage) {
    const GameDatabase* db = GameManager::GetGameDatabase();
    return db ? db->GetRequiredProgress(static_cast<StageKind>(world), stage) : 0;
}

// The picture of a stage ("art/stages/icons/board_012"), or the empty text when it has none.
std::string StageIcon(int world, int stage) {
    // The cache also remembers misses: try_emplace puts in an empty text first, and only a file
    // that is found replaces it. The grid and the card ask for pictures repeatedly, and this
    // limits the file check to the first request for each stage.
    static std::map<std::pair<int, int>, std::string> known;
    auto [it, added] = known.try_emplace({world, stage});
    if (!added) return it->second;
    std::string kind = StageKindName(StageKindOf(world));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    char number[16];
    std::snprintf(number, sizeof number, "%03d", stage);
    const std::string key = StageSelectView::kStageIconFolder + kind + "_" + number;
    const eng::World* w = SingletonWorld::Current();
    const eng::AssetStore* assets = w ? w->Service<eng::AssetStore>() : nullptr;
    std::optional<std::string> path = assets ? assets->PathOf(key + ".png") : std::nullopt;
    // The error_code overload reports a failed check as "not there" instead of throwing.
    std::error_code ec;
    if (path && std::filesystem::exists(*path, ec)) it->second = key;
    return it->second;
}

SaveData* Save() {
    GameManager* gm = GameManager::Get();
    return gm ? &gm->GetSaveData() : nullptr;
}

// Reuses a target that is already present and passes null through. The id is written in both
// cases, because a slot copied from the first one could bring the first one's id along.
MenuButtonTarget* TargetOn(eng::GameObject* o, int id) {
    if (!o) return nullptr;
    auto* t = o->GetComponent<MenuButtonTarget>();
    if (!t) t = &o->AddComponent<MenuButtonTarget>();
    t->id = id;
    return t;
}

}  // namespace

StageSelectView::StageSelectView(const SceneContentLoader& content) {
    // Progress starts as seen up to 1 in each world, so a stage requiring 1 or less is open from
    // the outset and never counts as newly opened.
    for (int kind = 1; kind <= kStageKindCount; ++kind) acknowledged[kind] = 1;
    const std::string root = kRootPath;
    frame_ = VisibilityHandle(Find(content, root));
    if (eng::GameObject* c = Find(content, root + "/Caption/Text")) caption_ = c->GetComponent<eng::Text>();
    if (eng::GameObject* c = Find(content, root + "/Caption/Emblem"))
        captionEmblem_ = c->GetComponent<eng::Image>();
    revealTemplate_ = Find(content, root + "/RevealTemplate");
    burstTemplate_ = Find(content, root + "/BurstTemplate");
    for (eng::GameObject* t : {revealTemplate_.Get(), burstTemplate_.Get()})
        if (t) t->SetActive(false);
    // Every reveal mark spawned from the template plays its animator through a queue of its own.
    if (eng::GameObject* t = revealTemplate_.Get(); t && !t->GetComponent<AnimationQueue>())
        t->AddComponent<AnimationQueue>();
    BuildSlots(content);
    BuildWorlds();
    detailArea_ = VisibilityHandle(Find(content, root + "/Detail"));
    const std::string card = root + "/Detail/Card";
    if (eng::GameObject* o = Find(content, card + "/Number")) detailNumber_ = o->GetComponent<eng::Text>();
    if (eng::GameObject* o = Find(content, card + "/Name")) detailName_ = o->GetComponent<eng::Text>();
    if (eng::GameObject* o = Find(content, card + "/Status")) detailStatus_ = o->GetComponent<eng::Text>();
    for (int i = 0; i < 3; ++i)
        detailMedals_[i] = Find(content, card + "/Medals/Medal" + std::to_string(i + 1));
    detailPicture_ = Find(content, card + "/Picture");
    if (eng::GameObject* o = Find(content, card + "/Picture/Image"))
        detailPictureImage_ = o->GetComponent<eng::Image>();
    previousPage_ = VisibilityHandle(Find(content, root + "/PagePrevious"), VisibilityHandle::Mode::Scale);
    nextPage_ = VisibilityHandle(Find(content, root + "/PageNext"), VisibilityHandle::Mode::Scale);
    // The resting positions are kept because Tick writes base plus offset each frame; offsetting
    // the current position instead would make the arrows drift.
    for (int i = 0; i < 2; ++i)
        if (eng::GameObject* a = i == 0 ? previousPage_.Target() : nextPage_.Target())
            if (auto* r = a->GetComponent<eng::RectTransform>()) arrowBaseX_[i] = r->anchoredPosition.x;
    // Navigate relies on these ids: 0 goes a page back, 1 a page forward.
    pagerTargets_.Add(TargetOn(Find(content, root + "/PagePrevious/Face"), 0));
    pagerTargets_.Add(TargetOn(Find(content, root + "/PageNext/Face"), 1));
}

void StageSelectView::BuildSlots(const SceneContentLoader& content) {
    const std::string area = std::string(kRootPath) + "/GridArea";
    gridArea_ = VisibilityHandle(Find(content, area));
    eng::GameObject* strip = Find(content, area + "/Strip");
    pageStripHandle_ = VisibilityHandle(strip);
    if (!strip) return;
    pageStrip_ = strip->GetComponent<eng::RectTransform>();
    grid_ = strip->GetComponent<SlotGrid>();
    eng::GameObject* first = Find(content, area + "/Strip/Slot");
    if (!first) return;
    // The content holds one slot; the other 99 are its copies, laid out page by page.
    const int columns = grid_ && grid_->columns > 0 ? grid_->columns : 10;
    const float pitch = grid_ ? grid_->pitch : 150;
    const float pageWidth = grid_ ? grid_->pageWidth : 1920;
    // Rounded up, so a partly filled last row still counts when the page is centred vertically.
    const int rows = (kPageSlots + columns - 1) / columns;
    for (int i = 0; i < kSlots; ++i) {
        // Slot 0 is the content's own object and also the source of the copies. A failed spawn
        // leaves its entry empty, which users of Slot() must expect.
        eng::GameObject* o = i == 0 ? first : GameObjectUtil::Spawn(first, strip);
        if (!o) continue;
        o->SetName("Slot" + std::to_string(i + 1));
        const int page = i / kPageSlots, pos = i % kPageSlots;
        const int column = pos % columns, row = pos / columns;
        // Each page is centred on its own origin, one page width apart. With 10 columns and a
        // pitch of 150, column 0 sits at -4.5 * 150 = -675 and column 9 at +675; row 0 is the
        // topmost.
        if (auto* rect = o->GetComponent<eng::RectTransform>())
            rect->anchoredPosition = {page * pageWidth + (column - (columns - 1) * 0.5f) * pitch,
                                      ((rows - 1) * 0.5f - row) * pitch};
        auto* parts = o->GetComponent<StageSlotParts>();
        if (!parts) {
            eng::Log::Error("StageSelectView: slot {} has no StageSlotParts", i + 1);
            continue;
        }
        slots_[i] = parts;
        if (eng::Text* t = parts->number.Get()) t->SetText(std::to_string(i + 1));
        // The slot itself takes the clicks when it has no separate hit area.
        eng::GameObject* hit = o->FindChild("Hit");
        if (MenuButtonTarget* t = TargetOn(hit ? hit : o, i)) slotTargets_.Add(t);
    }
}

void StageSelectView::BuildWorlds() {
    const GameDatabase* db = GameManager::GetGameDatabase();
    for (int world : GameManager::GetIdList()) {
        StageSelectEntry e;
        e.world = world;
        // A world with more stages than slots is cut to the slots there are. Without a database
        // the count is 0 and nothing can be chosen.
        e.count = db ? std::min<int>(kSlots, db->CountOf(static_cast<StageKind>(world))) : 0;
        worlds[world] = e;
    }
}

int StageSelectView::World() const {
    GameManager* gm = GameManager::Get();
    return gm ? gm->CurrentKind : 0;
}

// Null when the current kind has no entry, for instance when there is no game manager and World()
// falls back to an unlisted 0.
StageSelectEntry* StageSelectView::Entry() {
    auto it = worlds.find(World());
    return it == worlds.end() ? nullptr : &it->second;
}
const StageSelectEntry* StageSelectView::Entry() const {
    auto it = worlds.find(World());
    return it == worlds.end() ? nullptr : &it->second;
}

// Looks up with find so that asking about an unknown world adds no entry; such a world counts as
// 0.
int StageSelectView::Acknowledged() const {
    auto it = acknowledged.find(World());
    return it == acknowledged.end() ? 0 : it->second;
}

StageSlotParts* StageSelectView::Slot(int i) const {
    return i >= 0 && i < kSlots ? slots_[i].Get() : nullptr;
}

// Slot 11 is stage 12: if that stage requires 10, it opens once 10 is acknowledged, even if the
// live total got there earlier. Slots past the world's count are never open.
bool StageSelectView::IsSlotOpen(int slot) const {
    const StageSelectEntry* e = Entry();
    return e && slot >= 0 && slot < e->count && Acknowledged() >= RequiredProgress(e->world, slot + 1);
}

// One open stage beyond the first page is enough to open the page; the others there may still be
// locked.
bool StageSelectView::IsSecondPageOpen() const {
    const StageSelectEntry* e = Entry();
    if (!e || e->count <= kPageSlots) return false;
    for (int s = kPageSlots; s < e->count; ++s)
        if (IsSlotOpen(s)) return true;
    return false;
}

// While the second page is closed the cursor is held to the first, so wrapping and the last-row
// rules work on that page alone.
int StageSelectView::Reachable() const {
    const StageSelectEntry* e = Entry();
    if (!e) return 0;
    return e->count > kPageSlots && !IsSecondPageOpen() ? kPageSlots : e->count;
}

// Made afresh for each move so that it matches the current world and progress. The test captures
// this view, so the cursor must not outlive it. Without a grid the columns are 0 and every move is
// refused.
StageGridCursor StageSelectView::Cursor() const {
    StageGridCursor c;
    const StageSelectEntry* e = Entry();
    c.count = e ? e->count : 0;
    c.reachable = Reachable();
    c.columns = grid_ ? grid_->columns : 0;
    c.isOpen = [this](int slot) { return IsSlotOpen(slot); };
    return c;
}

int StageSelectView::GetSelectedStage() const {
    const StageSelectEntry* e = Entry();
    return e ? e->selected : 0;
}

void StageSelectView::SetActive(eng::GameObject* o, bool active) {
    // Objects already in the wanted state are left alone, since a redraw passes over every slot
    // and most parts do not change.
    if (o && o->ActiveSelf() != active) o->SetActive(active);
}

void StageSelectView::EnableInput() {
    slotTargets_.SetEnabledAll(true);
    pagerTargets_.SetEnabledAll(true);
}
void StageSelectView::DisableInput() {
    slotTargets_.SetEnabledAll(false);
    pagerTargets_.SetEnabledAll(false);
}

// RefreshSlots switches all highlights off, so SelectSlot has to come after it to put the chosen
// one back. The selection itself is kept, and resetting the targets drops what they held from
// before.
void StageSelectView::Open() {
    decided = cancelled = false;
    RefreshSlots();
    SelectSlot();
    RefreshDetail();
    slotTargets_.ResetAll();
    pagerTargets_.ResetAll();
}

void StageSelectView::SetWorldCaption(int world) {
    const WorldLook& look = WorldLook::Of(world);
    if (eng::Text* t = caption_.Get()) t->SetText(GameManager::Localize(look.nameKey));
    if (eng::Image* e = captionEmblem_.Get()) e->sprite = look.emblem;
}

void StageSelectView::RefreshSlots() {
    const StageSelectEntry* e = Entry();
    const int n = e ? e->count : 0;
    const int a = Acknowledged();
    SaveData* save = Save();
    const GameDatabase* db = GameManager::GetGameDatabase();
    const WorldLook& look = WorldLook::Of(e ? e->world : 0);
    for (int i = 0; i < kSlots; ++i) {
        StageSlotParts* s = Slot(i);
        if (!s) continue;
        // This test also guards the entry: with no entry n is 0, every slot leaves here, and the
        // dereferences below are not reached.
        if (i >= n) {
            SetActive(&s->Object(), false);
            continue;
        }
        SetActive(&s->Object(), true);
        SetActive(s->highlight.Get(), false);
        if (eng::Image* img = s->accent.Get()) img->color = look.accent;
        const int r = RequiredProgress(e->world, i + 1);
        const bool open = a >= r;
        SetActive(s->lock.Get(), !open);
        SetActive(s->requirement.Get(), !open);
        if (!open)
            if (eng::Text* t = s->requirementText.Get())
                t->SetText(Format(kRequirementKey, std::to_string(r)));
        // The save counts stages from zero, unlike the requirement, the picture and the
        // definition, which take i + 1. The cleared mark follows the save alone, whatever the
        // acknowledged progress is.
        const bool cleared = save && save->GetLevelCleared(e->world, i);
        SetActive(s->open.Get(), open && !cleared);
        SetActive(s->cleared.Get(), cleared);
        // A cleared stage implies a save, so the pointer needs no further test. A rating of 2
        // lights marks 0 and 1.
        const int medals = cleared ? save->GetMedalRating(e->world, i) : 0;
        for (int m = 0; m < StageSlotParts::kMarks; ++m) SetActive(s->Mark(m), cleared && m < medals);
        // A cleared stage shows its own picture (the world's emblem where it has none yet).
        const std::string picture = cleared ? StageIcon(e->world, i + 1) : "";
        const StageDefinition* d = cleared && db ? db->stageDefinitions.Get(e->world, i + 1) : nullptr;
        // Without a picture, a known definition is enough to show the emblem; with neither, the
        // icon is hidden so that no leftover sprite shows.
        SetActive(s->icon.Get(), (!picture.empty() || d != nullptr) && s->iconImage.Get() != nullptr);
        if (!picture.empty() || d)
            if (eng::Image* img = s->iconImage.Get())
                img->sprite = picture.empty() ? WorldLook::Of(e->world).emblem : picture;
    }
}

void StageSelectView::SelectSlot() {
    const StageSelectEntry* e = Entry();
    const int n = e ? std::min(kSlots, e->count) : 0;
    for (int i = 0; i < kSlots; ++i) {
        StageSlotParts* s = Slot(i);
        if (!s) continue;
        const bool selected = i < n && i == e->selected;
        // The kit's look eases the chosen slot up and keeps its ring breathing.
        if (auto* l = s->Object().GetComponent<WidgetLook>()) {
            // An unselected slot goes back to Normal only from Cursor, so a slot in another state
            // is not disturbed.
            if (selected || l->Current() == WidgetLook::State::Cursor)
                l->SetState(selected ? WidgetLook::State::Cursor : WidgetLook::State::Normal);
        }
        SetActive(s->highlight.Get(), selected);
    }
}

// Called every frame while browsing and leaving, so it must stay cheap and repeatable. The area is
// requested before the test for an empty world: the card then shows, with its contents unchanged.
void StageSelectView::RefreshDetail() {
    detailArea_.RequestShow();
    const StageSelectEntry* e = Entry();
    if (!e || e->count == 0) return;
    const int s = e->selected;
    SaveData* save = Save();
    const GameDatabase* db = GameManager::GetGameDatabase();
    const bool cleared = save && save->GetLevelCleared(e->world, s);
    const StageDefinition* d = db ? db->stageDefinitions.Get(e->world, s + 1) : nullptr;
    if (eng::Text* t = detailNumber_.Get()) t->SetText(Format(kStageNumberKey, std::to_string(s + 1)));
    // An open stage shows its picture, so the player sees what it is before going in.
    const std::string picture =
        Acknowledged() >= RequiredProgress(e->world, s + 1) ? StageIcon(e->world, s + 1) : "";
    // A stage without a picture leaves the old sprite in place, which goes unseen because the
    // picture object is switched off next.
    if (eng::Image* img = detailPictureImage_.Get(); img && !picture.empty()) img->sprite = picture;
    if (eng::GameObject* o = detailPicture_.Get())
        o->SetActive(!picture.empty() && detailPictureImage_.Get());
    // A stage's name is shown once it has been cleared.
    if (eng::Text* t = detailName_.Get()) t->SetText(cleared && d ? GameManager::Localize(d->nameKey) : "");
    if (eng::Text* t = detailStatus_.Get())
        t->SetText(GameManager::Localize(cleared ? kBestKey : kUnclearedKey));
    const int medals = cleared ? save->GetMedalRating(e->world, s) : 0;
    for (int m = 0; m < 3; ++m)
        if (eng::GameObject* o = detailMedals_[m].Get())
            if (auto* img = o->GetComponent<eng::Image>())
                img->sprite = m < medals ? "art/ui/icons/medal_gold" : "art/ui/icons/medal_empty";
}

// Offers one arrow at a time: back on the second page, forward on the first, and the latter only
// once the second page is open.
void StageSelectView::ShowPagerParts() {
    const StageSelectEntry* e = Entry();
    if (e && e->count > kPageSlots) {
        if (e->selected >= kPageSlots)
            previousPage_.RequestShow();
        else if (IsSecondPageOpen())
            nextPage_.RequestShow();
    }
    gridArea_.RequestShow();
    pageStripHandle_.RequestShow();
}

bool StageSelectView::TryConfirm(const PlayerInputState& in) {
    StageSelectEntry* e = Entry();
    const int clicked = slotTargets_.ClickedId();
    if (!in.IsPressed(GameManager::GetConfirmButton()) && !in.IsPressed(kStartBit) && clicked < 0)
        return false;
    // The click is used up before the stage is checked; otherwise a click on a locked slot would
    // be refused again on the next frame.
    slotTargets_.ClearClicked();
    if (!e || e->count == 0) return false;
    // A click wins over the cursor, even if a confirm button is pressed in the same frame. The
    // selection moves only after the lock test, so clicking a locked slot leaves the cursor where
    // it was.
    const int slot = clicked >= 0 ? clicked : e->selected;
    // A locked stage is never started, however it was chosen.
    if (!IsSlotOpen(slot)) {
        GameManager::PlaySfx(sound::kUiRefuse);
        return false;
    }
    GameManager::PlayConfirmSound();
    if (clicked >= 0) {
        e->selected = clicked;
        SelectSlot();
    }
    // Decided must be set after SelectSlot, which puts the chosen slot in the Cursor state and
    // would overwrite it.
    if (StageSlotParts* s = Slot(e->selected))
        if (auto* l = s->Object().GetComponent<WidgetLook>()) l->SetState(WidgetLook::State::Decided);
    decided = true;
    return true;
}

void StageSelectView::Navigate(const PlayerInputState& in) {
    StageSelectEntry* e = Entry();
    if (!e) return;
    // A held button moves the cursor on through its repeats, while the page jumps below react to
    // the press alone.
    auto on = [&](int bit) { return in.IsPressed(bit) || in.IsRepeated(bit); };
    int dy = 0, dx = 0;
    // Two bits serve each direction. When opposite ones are down together, the later test wins:
    // down over up and right over left.
    if (on(0) || on(8)) dy = -1;
    if (on(1) || on(9)) dy = 1;
    if (on(2) || on(10)) dx = -1;
    if (on(3) || on(11)) dx = 1;
    const int pager = pagerTargets_.ClickedId();
    pagerTargets_.ClearClicked();
    // A click on an arrow replaces any direction pressed in the same frame.
    if (pager >= 0) {
        dx = 0;
        dy = pager == 1 ? StageGridCursor::kPageRows : -StageGridCursor::kPageRows;
    }
    if (e->count > kPageSlots) {
        // The shoulder buttons follow the same conditions as the visible arrows, so neither can
        // jump toward a page that is not on offer.
        if (e->selected < kPageSlots && in.IsPressed(kRightShoulderBit) && IsSecondPageOpen())
            dy = StageGridCursor::kPageRows;
        if (e->selected >= kPageSlots && in.IsPressed(kLeftShoulderBit)) dy = -StageGridCursor::kPageRows;
    }
    if (dx == 0 && dy == 0) return;
    // With 10 columns, a page jump from slot 3 aims at slot 53; if that is locked, the cursor
    // tries 52, 51 and so on to the first open one. A refused move returns -1 and passes without a
    // sound.
    const int t = Cursor().Move(e->selected, dx, dy);
    if (t < 0) return;
    // True when the move crosses the page boundary in either direction, which adds the page sound
    // to the cursor sound.
    const bool page = (t >= kPageSlots) != (e->selected >= kPageSlots);
    e->selected = t;
    GameManager::PlayCursorSound();
    if (page) GameManager::PlaySfx("ui.page");
    SelectSlot();
}

// The order sets the priority: a confirm beats a cancel in the same frame, and the cursor moves
// only if neither happened. True means the screen is decided, and cancelled tells the two outcomes
// apart. A refused confirm returns false, so cancel and movement are still read.
bool StageSelectView::Update(const PlayerInputState& in, bool backClicked) {
    if (TryConfirm(in)) return true;
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(kRightMouseBit) || backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
        return true;
    }
    Navigate(in);
    return false;
}

void StageSelectView::Tick(float dt) {
    // The handles are applied before anything else, so show requests made since the last Tick take
    // effect even when the frame is hidden and the animation below is skipped.
    frame_.Apply();
    gridArea_.Apply();
    pageStripHandle_.Apply();
    detailArea_.Apply();
    previousPage_.Apply();
    nextPage_.Apply();
    if (!frame_.Applied()) return;
    const StageSelectEntry* e = Entry();
    const int s = e ? e->selected : 0;
    const float pageWidth = grid_ ? grid_->pageWidth : 1920;
    // The two tests differ because revealStage counts from one and the selection from zero: the
    // first stage of the second page is number kPageSlots + 1 but slot kPageSlots. During a reveal
    // the strip follows the revealed stage instead of the cursor.
    const bool second = revealing ? revealStage > kPageSlots : s >= kPageSlots;
    if (eng::RectTransform* strip = pageStrip_.Get()) {
        // Each step covers a share of the distance left: at dt 0.02 the share is 0.1, so a
        // 1920-wide page moves 192, then 172.8, and so on. The clamp stops a frame longer than 0.2
        // seconds from overshooting.
        const glm::vec2 target{second ? -pageWidth : 0, 0};
        strip->anchoredPosition +=
            (target - strip->anchoredPosition) * std::clamp(dt * kScrollRate, 0.0f, 1.0f);
    }
    // The arrows nudge toward the page they lead to, so they read as something to press.
    arrowPulse_ += dt;
    // Swings 10 units to either side about every 1.6 seconds (2 pi / 4). The arrows use opposite
    // signs, so they move as mirror images.
    const float nudge = 10 * std::sin(arrowPulse_ * 4);
    if (eng::GameObject* p = previousPage_.Target())
        if (auto* r = p->GetComponent<eng::RectTransform>()) r->anchoredPosition.x = arrowBaseX_[0] - nudge;
    if (eng::GameObject* n = nextPage_.Target())
        if (auto* r = n->GetComponent<eng::RectTransform>()) r->anchoredPosition.x = arrowBaseX_[1] + nudge;
}

}  // namespace jiffy

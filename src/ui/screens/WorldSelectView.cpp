/*
 * Drives a carousel over the game's world list: a centre card, two side cards and two extra cards
 * that are shown only during a slide. The index changes as soon as a move starts, so texts,
 * preview clip and confirm already refer to the new world while the cards are still travelling.
 * When the slide timer runs out, PutAtRest() refills the three standing cards from the index and
 * hides the sliding pair. Open() must run on each visit to clear the outcome flags and restore the
 * resting layout.
 */
#include "ui/screens/WorldSelectView.h"

#include <cctype>

#include "core/app/GameManager.h"
#include "core/audio/SoundNames.h"
#include "core/data/StageKind.h"
#include "core/flow/SceneContentLoader.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/video/VideoPlayer.h"
#include "ui/framework/MenuButtonTarget.h"
#include "ui/framework/TickerView.h"
#include "ui/framework/UiViewRoot.h"
#include "ui/screens/CarouselCard.h"
#include "ui/screens/WorldLook.h"

namespace jiffy {
namespace {

// A missing path is logged and returned as null; the constructor then leaves that part out rather
// than failing.
eng::GameObject* Find(const SceneContentLoader& content, const std::string& path) {
    eng::GameObject* o = content.FindByPath(path);
    if (!o) eng::Log::Error("WorldSelectView: the interface has no {}", path);
    return o;
}

eng::Text* TextAt(const SceneContentLoader& content, const std::string& path) {
    eng::GameObject* o = Find(content, path);
    return o ? o->GetComponent<eng::Text>() : nullptr;
}

// Reuses a target already on the object, so calling it again adds no second component. The ids are
// 0 for confirm, 1 for left and 2 for right.
MenuButtonTarget* TargetOn(eng::GameObject* o, int id) {
    if (!o) return nullptr;
    auto* t = o->GetComponent<MenuButtonTarget>();
    if (!t) t = &o->AddComponent<MenuButtonTarget>();
    t->id = id;
    return t;
}

}  // namespace

WorldSelectView::WorldSelectView(const SceneContentLoader& content) {
    root_ = VisibilityHandle(Find(content, kRootPath), VisibilityHandle::Mode::Scale);
    const std::string root = kRootPath;
    title_ = TextAt(content, root + "/Title/Text");
    descriptionA_ = TextAt(content, root + "/Info/About");
    descriptionB_ = TextAt(content, root + "/Info/Goal");
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* o = Find(content, kCardPaths[i]);
        if (!o) continue;
        auto* card = o->GetComponent<CarouselCard>();
        if (!card) card = &o->AddComponent<CarouselCard>();
        cards_[i] = card;
    }
    preview_ = Find(content, root + "/Cards/Centre/Preview");
    if (eng::GameObject* p = preview_.Get()) previewPlayer_ = p->GetComponent<eng::VideoPlayer>();
    if (eng::GameObject* c = Find(content, root + "/Cards/Centre/Face")) confirmTargets_.Add(TargetOn(c, 0));
    // The arrows turn the carousel, and so do the side cards under the pointer.
    if (eng::GameObject* l = Find(content, root + "/ArrowLeft/Face")) leftTargets_.Add(TargetOn(l, 1));
    if (eng::GameObject* l = Find(content, root + "/Cards/Left/Face")) leftTargets_.Add(TargetOn(l, 1));
    if (eng::GameObject* r = Find(content, root + "/ArrowRight/Face")) rightTargets_.Add(TargetOn(r, 2));
    if (eng::GameObject* r = Find(content, root + "/Cards/Right/Face")) rightTargets_.Add(TargetOn(r, 2));
    index = 0;
}

const std::vector<int>& WorldSelectView::Worlds() const {
    return GameManager::GetIdList();
}

// Gives 0 for an empty list, which WorldLook::Of() turns into the neutral look.
int WorldSelectView::CurrentWorld() const {
    return Worlds().empty() ? 0 : Worlds()[Wrap(index, 0, Length())];
}

// A position with no entry in the ready list counts as ready, so nothing is marked unavailable
// until SetReady() has supplied flags.
bool WorldSelectView::IsReady(int position) const {
    return position < 0 || position >= static_cast<int>(ready_.size()) || ready_[position];
}

void WorldSelectView::EnableInput() {
    for (AnimatedButtonGroup* g : {&confirmTargets_, &leftTargets_, &rightTargets_}) g->SetEnabledAll(true);
}
void WorldSelectView::DisableInput() {
    for (AnimatedButtonGroup* g : {&confirmTargets_, &leftTargets_, &rightTargets_}) g->SetEnabledAll(false);
}

// Takes a position in the world list, not a world id, and does not check it; callers must pass a
// wrapped position and have a non-empty list. The ribbon shows on worlds that are not ready.
void WorldSelectView::SetCardContent(WorldCard which, int position) {
    CarouselCard* card = Card(which);
    if (!card) return;
    const WorldLook& look = WorldLook::Of(Worlds()[position]);
    if (eng::Text* t = card->name.Get()) t->SetText(GameManager::Localize(look.nameKey));
    if (eng::Image* e = card->emblem.Get()) e->sprite = look.emblem;
    if (eng::Image* b = card->band.Get()) b->color = look.accent;
    if (eng::GameObject* r = card->ribbon.Get()) r->SetActive(!IsReady(position));
}

void WorldSelectView::PlayCardState(WorldCard which, int role, bool force) {
    if (CarouselCard* card = Card(which)) card->Play(static_cast<CarouselCard::Role>(role), force);
}

void WorldSelectView::SetCardActive(WorldCard which, bool active) {
    if (CarouselCard* card = Card(which)) card->Object().SetActive(active);
}

// Ends a slide or sets up a fresh layout. The side cards are refilled here because a move updates
// only the one on the incoming side.
void WorldSelectView::PutAtRest() {
    if (CarouselCard* c = Card(WorldCard::Centre)) c->SetVisible(true);
    if (eng::GameObject* p = preview_.Get()) p->SetActive(true);
    SetCardContent(WorldCard::Centre, Wrap(index, 0, Length()));
    SetCardContent(WorldCard::Left, Prev());
    SetCardContent(WorldCard::Right, Next());
    SetCardActive(WorldCard::SlideA, false);
    SetCardActive(WorldCard::SlideB, false);
}

void WorldSelectView::Open() {
    decided = cancelled = false;
    slideTimer = 0;
    if (Length() == 0) return;
    // The index is kept from the last visit, so the carousel reopens on the same world; wrapping
    // guards against a list whose length has changed.
    index = Wrap(index, 0, Length());
    for (WorldCard c : {WorldCard::Centre, WorldCard::Left, WorldCard::Right}) SetCardActive(c, true);
    // Roles 0, 1 and 2 are the centre, left and right places. The sliding cards also use 3 and 4.
    PlayCardState(WorldCard::Centre, 0, true);
    PlayCardState(WorldCard::Left, 1, true);
    PlayCardState(WorldCard::Right, 2, true);
    PutAtRest();
    if (eng::Text* t = title_.Get()) t->SetText(GameManager::Localize(kTitleKey));
    RefreshTexts();
    PlayPreview(CurrentWorld());
    for (AnimatedButtonGroup* g : {&confirmTargets_, &leftTargets_, &rightTargets_}) g->ResetAll();
}

std::string WorldSelectView::PreviewClip(int world) {
    std::string kind = StageKindName(StageKindOf(world));
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kPreviewPrefix + kind;
}

void WorldSelectView::PlayPreview(int world) {
    eng::VideoPlayer* player = previewPlayer_.Get();
    if (!player) return;
    player->SetClip(PreviewClip(world));
    player->Play();
}

void WorldSelectView::StopPreview() {
    if (eng::VideoPlayer* player = previewPlayer_.Get()) player->Stop();
}

// For a world that is not ready, the second text gives way to the not-ready message while the
// first still describes the world.
void WorldSelectView::RefreshTexts() {
    const WorldLook& look = WorldLook::Of(CurrentWorld());
    if (eng::Text* a = descriptionA_.Get()) a->SetText(GameManager::Localize(look.descriptionA));
    if (eng::Text* b = descriptionB_.Get())
        b->SetText(
            GameManager::Localize(IsReady(Wrap(index, 0, Length())) ? look.descriptionB : kNotReadyKey));
}

// Returns true only for an accepted confirm; a cancel is reported through the flags. Confirm is
// tested first, so it wins when both are pressed in one frame.
bool WorldSelectView::Update(const PlayerInputState& in, bool backClicked, int swipe, float dt) {
    if (Length() == 0) return false;
    if (in.IsPressed(GameManager::GetConfirmButton()) || in.IsPressed(kStartBit) ||
        confirmTargets_.AnyClicked()) {
        // Clicks are consumed even when the world is refused, so that one click does not refuse
        // again next frame.
        confirmTargets_.ClearClicked();
        if (!IsReady(Wrap(index, 0, Length()))) {
            // Nothing to play there yet: say so rather than open an empty grid.
            GameManager::PlaySfx(sound::kUiRefuse);
            if (UiViewRoot* ui = GameManager::GetUiRoot()) ui->Ticker()->SetMessage(kNotReadyKey, true);
        } else {
            GameManager::PlayConfirmSound();
            // Confirming in mid-slide cuts the animation short: the centre card returns at once
            // with the world just moved to.
            slideTimer = 0;
            SetCardActive(WorldCard::Centre, true);
            PlayCardState(WorldCard::Centre, 0, true);
            RefreshTexts();
            decided = true;
            PutAtRest();
            return true;
        }
    }
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(kRightMouseBit) || backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
    }
    if (slideTimer > 0) {
        // Clamped at zero, so a frame longer than the time left, say 0.016 with 0.010 remaining,
        // still ends the slide exactly once.
        slideTimer = std::max(0.0f, slideTimer - dt);
        if (CarouselCard* c = Card(WorldCard::Centre)) c->SetVisible(slideTimer <= 0);
        if (slideTimer <= 0) PutAtRest();
    }
    // Held buttons count through their repeats, so holding a direction keeps turning the carousel.
    auto on = [&](int bit) { return in.IsPressed(bit) || in.IsRepeated(bit); };
    int direction = 0;
    if (on(2) || on(10) || swipe < 0 || leftTargets_.AnyClicked()) direction = -1;
    // Tested second, so right wins when both directions arrive in the same frame.
    if (on(3) || on(11) || swipe > 0 || rightTargets_.AnyClicked()) direction = 1;
    // Both groups are cleared whichever direction won, so a losing click is not replayed in the
    // next frame.
    leftTargets_.ClearClicked();
    rightTargets_.ClearClicked();
    if (direction != 0) Move(direction);
    return false;
}

void WorldSelectView::Move(int direction) {
    const int len = Length();
    index = Wrap(index, direction, len);
    // A move during a slide comes before PutAtRest() has refreshed both side cards, so they are
    // brought up to date here first.
    if (slideTimer > 0) {
        SetCardContent(WorldCard::Left, Prev());
        SetCardContent(WorldCard::Right, Next());
    }
    slideTimer = kSlideSeconds;
    if (CarouselCard* c = Card(WorldCard::Centre)) c->SetVisible(false);
    PlayPreview(CurrentWorld());
    // The new clip is already started, but its picture stays hidden until PutAtRest() shows it on
    // the centre card.
    if (eng::GameObject* p = preview_.Get()) p->SetActive(false);
    GameManager::PlayCursorSound();
    RefreshTexts();
    SetCardActive(WorldCard::SlideA, true);
    SetCardActive(WorldCard::SlideB, true);
    // Moving from position 1 to 2 of five, SlideA carries world position 1 off to the left and
    // SlideB brings in 2, while Right already shows 3. Left keeps showing 0 until the slide ends,
    // when PutAtRest() gives it 1.
    if (direction > 0) {
        PlayCardState(WorldCard::SlideA, 1, true);
        PlayCardState(WorldCard::SlideB, 4, true);
        SetCardContent(WorldCard::Right, Next());
        SetCardContent(WorldCard::SlideA, Prev());
        SetCardContent(WorldCard::SlideB, index);
    } else {
        // The mirror case: from 2 to 1, SlideA brings in 1, SlideB carries 2 off to the right,
        // Left shows 0 at once and Right keeps 3 until rest.
        PlayCardState(WorldCard::SlideA, 3, true);
        PlayCardState(WorldCard::SlideB, 2, true);
        SetCardContent(WorldCard::Left, Prev());
        SetCardContent(WorldCard::SlideA, index);
        SetCardContent(WorldCard::SlideB, Next());
    }
}

}  // namespace jiffy

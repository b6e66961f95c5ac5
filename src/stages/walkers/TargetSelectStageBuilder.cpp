/*
 * Sets up and runs the target selection of a walker stage. Once the stage is spawned it binds
 * walkers, contact actors and targets out of StageObjects, creates the marker and sets the variant
 * that OnPlayBegun uses for the banner text. During play, PlayFrame turns input into a selected
 * index; confirming only flags the chosen target, which acts in its own Update and calls back into
 * IsSelected and Select. The builder also holds the shared effect cooldowns and the single outcome
 * that ClaimOutcome settles.
 */
#include "stages/walkers/TargetSelectStageBuilder.h"

#include <cmath>
#include <limits>

#include "core/app/GameManager.h"
#include "core/app/GameObjectUtil.h"
#include "core/input/PlayerInputState.h"
#include "engine/assets/AssetStore.h"
#include "engine/canvas/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "stages/walkers/AnimatedContactActor.h"
#include "stages/walkers/ApproachingCharacter.h"
#include "stages/walkers/TallyTarget.h"
#include "stages/walkers/WalkerCharacterB.h"
#include "stages/walkers/WalkerCharacterBase.h"
#include "stages/walkers/WalkerFraming.h"
#include "stages/walkers/WalkerNames.h"
#include "stages/walkers/WorldToCanvasMarker.h"

namespace jiffy {

JIFFY_COMPONENT(TargetSelectStageBuilder)

namespace {

GameManager* Manager() {
    return GameManager::Exists() ? GameManager::Instance() : nullptr;
}

// An empty key returns null silently, while a failed load is logged. Both callers accept null, so
// play goes on without the marker or banner.
eng::GameObject* SpawnPrefab(eng::World& world, const std::string& key, eng::GameObject* parent) {
    eng::AssetStore* assets = world.Service<eng::AssetStore>();
    if (!assets || key.empty()) return nullptr;
    std::string error;
    std::shared_ptr<const eng::Prefab> prefab = assets->TryLoad<eng::Prefab>(key, error);
    if (!prefab) {
        eng::Log::Error("TargetSelectStageBuilder: prefab \"{}\" did not load: {}", key, error);
        return nullptr;
    }
    return GameObjectUtil::Spawn(prefab.get(), parent);
}

}  // namespace

void TargetSelectStageBuilder::Fields(eng::FieldList<TargetSelectStageBuilder>& f) {
    BaseFields(f);
    f("selectionMarkerPrefab", &TargetSelectStageBuilder::selectionMarkerPrefab)(
        "startBannerPrefab", &TargetSelectStageBuilder::startBannerPrefab);
}

StageBuilderSettings TargetSelectStageBuilder::Settings() const {
    StageBuilderSettings s;
    s.stageKind = 1;
    s.cameraMode = kStageCameraFlat;
    s.spawnByStageIndex = true;
    s.showBackdrop = true;
    return s;
}

void TargetSelectStageBuilder::SetSlot(GameManager& gm, bool filled) {
    gm.TargetSelectBuilder = filled ? this : nullptr;
}

void TargetSelectStageBuilder::OnBuilderStart() {
    Targets.clear();
    ContactActors.clear();
    PartnerWalkers.clear();
    // Outcome must be open again before play, since ClaimOutcome never changes a settled one.
    Outcome = WalkerOutcome::Open;
}

void TargetSelectStageBuilder::Update() {
    if (!Ended) return;
    RefreshHud();
    TickTimers(GetWorld().GetTime().deltaTime);
}

// Matches a prefix rather than the whole name, and the first match in list order wins.
eng::GameObject* TargetSelectStageBuilder::FindByName(const std::vector<eng::GameObject*>& objects,
                                                      std::string_view text) {
    for (eng::GameObject* o : objects)
        if (o && walkers::HasPrefix(o->Name(), text)) return o;
    return nullptr;
}

WalkerCharacterBase* TargetSelectStageBuilder::BindLeadWalker(const std::vector<eng::GameObject*>& objects) {
    eng::GameObject* o = FindByName(objects, walkers::kLeadWalkerName);
    if (!o) return nullptr;
    WalkerCharacterBase* w = o->GetComponent<WalkerCharacterBase>();
    if (!w)
        eng::Log::Error("TargetSelectStageBuilder: the lead walker \"{}\" has no walker component",
                        o->Name());
    return w;
}

ApproachingCharacter* TargetSelectStageBuilder::BindApproachingCharacter(
    const std::vector<eng::GameObject*>& objects) {
    eng::GameObject* o = FindByName(objects, walkers::kApproachingCharacterName);
    if (!o) return nullptr;
    ApproachingCharacter* a = o->GetComponent<ApproachingCharacter>();
    if (!a)
        eng::Log::Error("TargetSelectStageBuilder: the visitor \"{}\" has no visitor component", o->Name());
    return a;
}

std::vector<eng::Handle<AnimatedContactActor>> TargetSelectStageBuilder::CollectContactActors(
    const std::vector<eng::GameObject*>& objects) {
    std::vector<eng::Handle<AnimatedContactActor>> out;
    for (eng::GameObject* o : objects) {
        if (!o || !walkers::HasPrefix(o->Name(), walkers::kContactActorPrefix)) continue;
        if (AnimatedContactActor* a = o->GetComponent<AnimatedContactActor>()) out.emplace_back(a);
    }
    return out;
}

std::vector<eng::Handle<WalkerCharacterB>> TargetSelectStageBuilder::CollectPartnerWalkers(
    const std::vector<eng::GameObject*>& objects) {
    std::vector<eng::Handle<WalkerCharacterB>> out;
    for (eng::GameObject* o : objects) {
        if (!o || !walkers::HasPrefix(o->Name(), walkers::kPartnerWalkerPrefix)) continue;
        if (WalkerCharacterB* w = o->GetComponent<WalkerCharacterB>()) out.emplace_back(w);
    }
    return out;
}

void TargetSelectStageBuilder::OnStageSpawned() {
    eng::Camera* camera = eng::Camera::Main(GetWorld());
    if (camera && StageInstance.Get()) WalkerFraming::Apply(*camera, *StageInstance.Get());
    LeadWalker = BindLeadWalker(StageObjects);
    Approacher = BindApproachingCharacter(StageObjects);
    ContactActors = CollectContactActors(StageObjects);
    PartnerWalkers = CollectPartnerWalkers(StageObjects);
    // Needs ContactActors filled first: no contact actors gives variant 1, otherwise 0.
    // OnPlayBegun reads it later to choose the text.
    if (GameManager* gm = Manager()) gm->WalkerVariant = ContactActors.empty() ? 1 : 0;
    Targets.clear();
    for (eng::GameObject* o : StageObjects) {
        // Targets are matched by their whole name, and the order of StageObjects fixes the indices
        // CycleSelection walks. An object without the component leaves an empty slot, which
        // TargetAt returns as null.
        if (o && o->Name() == walkers::kTallyTargetName) Targets.emplace_back(o->GetComponent<TallyTarget>());
    }
    eng::GameObject* root = GameManager::GetEffectRoot();
    if (!root) root = &Object();
    if (eng::GameObject* marker = SpawnPrefab(GetWorld(), selectionMarkerPrefab, root))
        SelectionMarker = marker->GetComponent<WorldToCanvasMarker>();
    SelectedIndex = 0;
    UpdateSelectionMarker();
}

void TargetSelectStageBuilder::OnPlayBegun() {
    const GameManager* gm = Manager();
    const int variant = gm ? gm->WalkerVariant : 0;
    std::string text;
    if (variant == 0) text = GameManager::Localize(std::string(walkers::kStartBannerKeyA));
    if (variant == 1) text = GameManager::Localize(std::string(walkers::kStartBannerKeyB));
    eng::GameObject* overlay = GameManager::GetOverlayRoot();
    if (eng::GameObject* banner = SpawnPrefab(GetWorld(), startBannerPrefab, overlay ? overlay : &Object())) {
        if (eng::Text* t = banner->GetComponentInChildren<eng::Text>()) {
            t->literal = true;
            t->SetText(text);
        }
    }
}

// Confirm is handled before direction input, so pressing both in one frame triggers the target
// that was selected when the frame began. Until the fade has settled no input is taken, but the
// marker and cooldowns still run; with the fade settled and the stage decided, nothing here runs.
void TargetSelectStageBuilder::PlayFrame(bool fadeSettled, bool decided) {
    if (fadeSettled && !decided) {
        TryActivateSelected();
        HandleSelectionInput();
        // A done selection moves to the nearest open target. That fails when the index has no
        // target to measure from, and CycleSelection then searches by index instead.
        if (!IsSelectedSelectable() && !SelectNearestTarget()) SelectedIndex = CycleSelection(+1);
    }
    if (fadeSettled && decided) return;
    UpdateSelectionMarker();
    TickTimers(GetWorld().GetTime().deltaTime);
}

void TargetSelectStageBuilder::OnStageOver() {
    TickTimers(GetWorld().GetTime().deltaTime);
    HideMarkerIfSelected();
}

int TargetSelectStageBuilder::CountLiveA() const {
    int n = 0;
    for (const auto& w : PartnerWalkers) n += w ? 1 : 0;
    return n;
}

int TargetSelectStageBuilder::CountLiveB() const {
    int n = 0;
    for (const auto& a : ContactActors) n += a ? 1 : 0;
    return n;
}

// Averages x over the live actors and returns the actor closest to that mean. Actors at x 0, 1 and
// 8 have a mean of 3, so the one at 1 is returned. With no live actors it returns null before the
// division.
AnimatedContactActor* TargetSelectStageBuilder::GroupCentreActor() const {
    float sum = 0;
    int n = 0;
    for (const auto& a : ContactActors) {
        if (!a) continue;
        sum += a->GetTransform().Position().x;
        ++n;
    }
    if (n == 0) return nullptr;
    return NearestActorInX(glm::vec3(sum / static_cast<float>(n), 0, 0));
}

AnimatedContactActor* TargetSelectStageBuilder::NearestActorInX(glm::vec3 point) const {
    AnimatedContactActor* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& a : ContactActors) {
        if (!a) continue;
        const float d = std::abs(a->GetTransform().Position().x - point.x);
        if (d < bestDistance) {
            bestDistance = d;
            best = a.Get();
        }
    }
    return best;
}

AnimatedContactActor* TargetSelectStageBuilder::FarthestActorInX(glm::vec3 point) const {
    AnimatedContactActor* best = nullptr;
    // Starting below zero lets an actor exactly at the point, at distance 0, still be chosen.
    float bestDistance = -1;
    for (const auto& a : ContactActors) {
        if (!a) continue;
        const float d = std::abs(a->GetTransform().Position().x - point.x);
        if (d > bestDistance) {
            bestDistance = d;
            best = a.Get();
        }
    }
    return best;
}

bool TargetSelectStageBuilder::IsSelected(const TallyTarget* target) const {
    return IndexOfTarget(target) == SelectedIndex;
}

void TargetSelectStageBuilder::Select(const TallyTarget* target) {
    const int index = IndexOfTarget(target);
    if (index == SelectedIndex) return;
    GameManager::PlaySfx(walkers::kSelectSound);
    SelectedIndex = index;
}

int TargetSelectStageBuilder::IndexOfTarget(const TallyTarget* target) const {
    for (size_t i = 0; i < Targets.size(); ++i)
        if (Targets[i].Get() == target) return static_cast<int>(i);
    return -1;
}

// The first claim settles the outcome; later calls only report whether they agree with it. After
// ClaimOutcome(true), ClaimOutcome(false) returns false and the stage stays cleared, while another
// ClaimOutcome(true) returns true again.
bool TargetSelectStageBuilder::ClaimOutcome(bool cleared) {
    const WalkerOutcome wanted = cleared ? WalkerOutcome::Cleared : WalkerOutcome::Failed;
    if (Outcome == WalkerOutcome::Open) Outcome = wanted;
    return Outcome == wanted;
}

TallyTarget* TargetSelectStageBuilder::TargetAt(int index) const {
    // Every use of the selection goes through here, so an empty or shrunken list is never indexed.
    if (index < 0 || static_cast<size_t>(index) >= Targets.size()) return nullptr;
    return Targets[static_cast<size_t>(index)].Get();
}

bool TargetSelectStageBuilder::IsSelectable(int index) const {
    const TallyTarget* t = TargetAt(index);
    return t && !t->IsDone();
}

glm::vec3 TargetSelectStageBuilder::AnchorOf(int index) const {
    const TallyTarget* t = TargetAt(index);
    return t ? t->AnchorPosition() : glm::vec3(0);
}

// Measures from the current selection, even when that target is already done, and skips it as a
// candidate. A false result leaves SelectedIndex as it was.
bool TargetSelectStageBuilder::SelectNearestTarget() {
    if (!TargetAt(SelectedIndex)) return false;
    const glm::vec3 origin = AnchorOf(SelectedIndex);
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(Targets.size()); ++i) {
        if (i == SelectedIndex || !IsSelectable(i)) continue;
        const float d = SquaredDistanceXY(origin, AnchorOf(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (best < 0) return false;
    SelectedIndex = best;
    return true;
}

// Looks for the nearest selectable target inside a cone around the direction, and only when the
// first cone is empty tries again with kConeWidening added. A distant target in the first cone
// therefore beats a close one that only the second would cover. A false result leaves the
// selection unchanged.
bool TargetSelectStageBuilder::DirectionalPick(int direction) {
    if (!TargetAt(SelectedIndex)) return false;
    const glm::vec3 origin = AnchorOf(SelectedIndex);
    float cone = kFirstCone;
    for (int pass = 0; pass < 2; ++pass) {
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (int i = 0; i < static_cast<int>(Targets.size()); ++i) {
            if (i == SelectedIndex || !IsSelectable(i)) continue;
            const glm::vec3 p = AnchorOf(i);
            if (!IsWithinCone(direction, Bearing(glm::vec2(origin), glm::vec2(p)), cone)) continue;
            const float d = SquaredDistanceXY(origin, p);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        if (best >= 0) {
            SelectedIndex = best;
            return true;
        }
        cone += kConeWidening;
    }
    return false;
}

int TargetSelectStageBuilder::CycleSelection(int step) const {
    const int count = static_cast<int>(Targets.size());
    if (step == 0 || count == 0) return SelectedIndex;
    int index = SelectedIndex;
    for (int i = 0; i < count; ++i) {
        // The second modulo brings negative steps back into range: with 4 targets, index 0 and
        // step -1 give -1, then 3. An index of -1 with step 1 starts at 0.
        index = ((index + step) % count + count) % count;
        if (IsSelectable(index)) return index;
    }
    return SelectedIndex;
}

void TargetSelectStageBuilder::HandleSelectionInput() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in) return;
    auto hit = [in](int a, int b) {
        return in->IsPressed(a) || in->IsRepeated(a) || in->IsPressed(b) || in->IsRepeated(b);
    };
    // Directions count quarter turns counterclockwise from +x, as IsWithinCone expects: 0 is +x, 1
    // is +y, 2 is -x, 3 is -y. The first match wins, so two directions held together give only one
    // move.
    int direction = -1;
    if (hit(0, 8)) {
        direction = 1;
    } else if (hit(1, 9)) {
        direction = 3;
    } else if (hit(2, 10)) {
        direction = 2;
    } else if (hit(3, 11)) {
        direction = 0;
    }
    if (direction < 0) return;
    if (DirectionalPick(direction)) GameManager::PlaySfx(walkers::kSelectSound);
}

bool TargetSelectStageBuilder::TryActivateSelected() {
    const PlayerInputState* in = GameManager::GetInputFrame();
    if (!in || !in->IsPressed(GameManager::GetConfirmButton())) return false;
    // Activate may still refuse, for instance while a fail animation runs, and an accepted request
    // waits for the target's own Update.
    if (TallyTarget* t = TargetAt(SelectedIndex); t && !t->IsDone()) t->Activate();
    return false;
}

// Places the marker anew on each call, so it follows an anchor that moves; a missing or done
// target hides it.
void TargetSelectStageBuilder::UpdateSelectionMarker() {
    WorldToCanvasMarker* marker = SelectionMarker.Get();
    if (!marker) return;
    const TallyTarget* t = TargetAt(SelectedIndex);
    if (!t) {
        marker->SetVisible(false);
        return;
    }
    const bool visible = !t->IsDone();
    marker->SetVisible(visible);
    if (visible) marker->PlaceOver(t->AnchorPosition());
}

void TargetSelectStageBuilder::HideMarkerIfSelected() {
    if (WorldToCanvasMarker* marker = SelectionMarker.Get(); marker && TargetAt(SelectedIndex))
        marker->SetVisible(false);
}

void TargetSelectStageBuilder::TickTimers(float dt) {
    for (float* c : {&EffectCooldownA, &EffectCooldownB, &EffectCooldownC, &EffectCooldownD}) {
        // Stops at zero, so a cooldown added later keeps its full length: 0.1 less a frame of 0.25
        // gives 0, not -0.15. Ticking twice in one frame would halve the wait.
        if (*c > 0) *c = std::max(0.0f, *c - dt);
    }
}

// Turns the bearing into an offset from the direction and allows half the cone on either side.
// Direction 3 is 270, so a bearing of -80 gives -350, wrapped to 10, which is inside a cone of 60.
// One wrap is enough because bearings lie within -180 to 180 and directions within 0 to 3.
bool TargetSelectStageBuilder::IsWithinCone(int direction, float bearing, float cone) {
    float b = bearing - static_cast<float>(direction) * 90.0f;
    if (b < -180.0f) b += 360.0f;
    if (b >= 180.0f) b -= 360.0f;
    return std::abs(b) <= cone / 2;
}

// Degrees counterclockwise from +x, within -180 to 180; a point straight along +y gives about 90,
// matching direction 1.
float TargetSelectStageBuilder::Bearing(glm::vec2 from, glm::vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 57.29578f;
}

// Left squared because the callers only compare distances, and the order is the same without the
// root; z is ignored.
float TargetSelectStageBuilder::SquaredDistanceXY(glm::vec3 from, glm::vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return dx * dx + dy * dy;
}

}  // namespace jiffy

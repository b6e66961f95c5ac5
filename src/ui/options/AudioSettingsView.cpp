/*
 * Builds the sound page from scene objects below a holder and keeps it in step with the settings
 * record. The constructor looks up the cells, gauge segments and click targets once, and the other
 * methods work through those handles. Update turns clicks and keys into a new volume or mute flag
 * in the record, has the audio applied, then calls Refresh, which redraws gauges and muted marks
 * from the record itself. The cursor is a column and row that KindAt and CellOf convert to cell
 * numbers 0 to 5 and back.
 */
#include "ui/options/AudioSettingsView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/flow/BootSceneController.h"
#include "core/input/PlayerInputState.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/GameObject.h"
#include "save/data/AudioSettingsData.h"
#include "ui/framework/AnimatedUiElement.h"
#include "ui/framework/CursorMenu.h"
#include "ui/framework/ViewParts.h"

namespace jiffy {
namespace {

constexpr const char* kView = "AudioSettingsView";
// Rest, cursor and chosen; the kit's widgets show them through their looks.
constexpr const char* kCellStates[3] = {"Normal", "Cursor", "Decided"};

// Repeats count as well as presses, so a direction that stays down keeps moving the cursor. Either
// of the two bits is enough.
bool Held(const PlayerInputState& in, int a, int b) {
    return in.IsPressed(a) || in.IsRepeated(a) || in.IsPressed(b) || in.IsRepeated(b);
}

bool IsMuteCell(int kind) {
    return kind % 3 == 0;
}

}  // namespace

AudioSettingsView::AudioSettingsView(eng::GameObject* holder) {
    handle_ = VisibilityHandle(viewparts::Find(holder, kView, "Audio"));
    title_ = viewparts::FindText(holder, kView, "Audio/Panel/Header/Label");
    captions_[0] = viewparts::FindText(holder, kView, "Audio/Panel/Music/Caption");
    captions_[1] = viewparts::FindText(holder, kView, "Audio/Panel/Effects/Caption");
    for (int k = 0; k < kCellCount; ++k) {
        eng::GameObject* cell = viewparts::Find(holder, kView, kCellPaths[k]);
        if (!cell) continue;
        auto* e = cell->GetComponent<AnimatedUiElement>();
        if (!e) e = &cell->AddComponent<AnimatedUiElement>();
        e->BindOwnParts();
        e->linkedObject1 = cell->FindChild("Face");
        if (MenuButtonTarget* t = viewparts::TargetOn(e->linkedObject1.Get(), k)) cellButtons_.Add(t);
        // The face and the muted mark both carry cell number k, so a click on either one toggles
        // the mute.
        if (IsMuteCell(k)) {
            e->linkedObject2 = cell->FindChild("Muted");
            if (MenuButtonTarget* t = viewparts::TargetOn(e->linkedObject2.Get(), k)) cellButtons_.Add(t);
        }
        cells_[static_cast<size_t>(k)] = e;
    }
    for (int c = 0; c < kChannels; ++c)
        for (int i = 0; i < kSegments; ++i) {
            const std::string path = fmt::format("{}{:02}", kGaugePaths[c], i + 1);
            eng::GameObject* seg = viewparts::Find(holder, kView, path);
            if (!seg) continue;
            eng::GameObject* body = seg->FindChild("Body");
            eng::GameObject* lit = seg->FindChild("Lit");
            // Either part of a segment reports its index i. The body has to be clickable too,
            // since Refresh switches the lit part off above the current volume.
            for (eng::GameObject* part : {body, lit})
                if (MenuButtonTarget* t = viewparts::TargetOn(part, i))
                    segmentButtons_[static_cast<size_t>(c)].Add(t);
            lit_[static_cast<size_t>(c)][static_cast<size_t>(i)] = lit;
            eng::Image* g = lit ? lit->GetComponent<eng::Image>() : nullptr;
            segmentGraphics_[static_cast<size_t>(c)][static_cast<size_t>(i)] = g;
            // The colour is taken before any tint is applied. Refresh multiplies from this copy
            // each time, so repeated muting does not darken a segment further and unmuting brings
            // back its own paint.
            paint_[static_cast<size_t>(c)][static_cast<size_t>(i)] = g ? g->color : glm::vec4(1);
        }
}

eng::GameObject* AudioSettingsView::LitPart(int channel, int segment) const {
    return lit_[static_cast<size_t>(channel)][static_cast<size_t>(segment)].Get();
}

eng::GameObject* AudioSettingsView::MutedMark(int channel) const {
    AnimatedUiElement* e = cells_[static_cast<size_t>(channel * 3)].Get();
    return e ? e->linkedObject2.Get() : nullptr;
}

glm::vec4 AudioSettingsView::SegmentTint(int channel, int segment) const {
    eng::Image* i = segmentGraphics_[static_cast<size_t>(channel)][static_cast<size_t>(segment)].Get();
    return i ? i->color : glm::vec4(0);
}

void AudioSettingsView::Open() {
    decided = cancelled = false;
    cursor = {0, 0};
    viewparts::SetText(title_.Get(), GameManager::Localize(kTitleKey));
    for (int c = 0; c < kChannels; ++c)
        viewparts::SetText(captions_[static_cast<size_t>(c)].Get(), GameManager::Localize(kCaptionKeys[c]));
    // Every cell is forced to rest first, which clears a chosen look left from the last visit;
    // HighlightAll then marks the cursor cell, so it has to follow.
    for (int k = 0; k < kCellCount; ++k) PlayCell(k, 0, true);
    HighlightAll();
    Refresh();
    ResetButtons();
}

void AudioSettingsView::EnableInput() {
    cellButtons_.SetEnabledAll(true);
    for (auto& g : segmentButtons_) g.SetEnabledAll(true);
}

void AudioSettingsView::DisableInput() {
    cellButtons_.SetEnabledAll(false);
    for (auto& g : segmentButtons_) g.SetEnabledAll(false);
}

void AudioSettingsView::ResetButtons() {
    cellButtons_.ResetAll();
    for (auto& g : segmentButtons_) g.ResetAll();
}

void AudioSettingsView::PlayCell(int kind, int state, bool force) {
    AnimatedUiElement* e = cells_[static_cast<size_t>(kind)].Get();
    if (!e) return;
    if (state == 0) {
        // At rest the parts stand at their own size, whatever a cut-short press left behind.
        for (eng::GameObject* o : {e->linkedObject1.Get(), e->linkedObject2.Get()})
            if (o) o->GetTransform().SetLocalScale(glm::vec3(1));
    }
    e->Play(kCellStates[state], force);
}

void AudioSettingsView::HighlightAll() {
    for (int y = 0; y < kChannels; ++y)
        for (int x = 0; x < 3; ++x) PlayCell(KindAt({x, y}), cursor == glm::ivec2(x, y) ? 1 : 0, false);
}

void AudioSettingsView::Refresh() {
    if (!GameManager::Exists()) return;
    const AudioSettingsData& s = GameManager::Instance()->GetSettingsData();
    for (int c = 0; c < kChannels; ++c) {
        const bool muted = s.IsMuted(c);
        if (eng::GameObject* mark = MutedMark(c)) mark->SetActive(muted);
        // Only whole steps count: a volume of 35 lights three segments, 0 to 2, and a volume below
        // 10 lights none.
        const int lit = s.GetVolume(c) / kStep;
        for (int i = 0; i < kSegments; ++i) {
            if (eng::GameObject* o = LitPart(c, i)) o->SetActive(i < lit);
            if (eng::Image* g = segmentGraphics_[static_cast<size_t>(c)][static_cast<size_t>(i)].Get())
                g->color =
                    paint_[static_cast<size_t>(c)][static_cast<size_t>(i)] * (muted ? kMutedTint : kLitTint);
        }
    }
}

void AudioSettingsView::ApplyAudio() {
    BootSceneController::ApplyAudioSettings();
}

bool AudioSettingsView::Update(const PlayerInputState& in, bool backClicked) {
    if (!GameManager::Exists()) return false;
    AudioSettingsData& s = GameManager::Instance()->GetSettingsData();
    // Gauge clicks come first and do not end the frame, so a confirm or a cursor move in the same
    // frame is still handled.
    for (int c = 0; c < kChannels; ++c) {
        AnimatedButtonGroup& g = segmentButtons_[static_cast<size_t>(c)];
        const int seg = g.ClickedId();
        if (seg < 0) continue;
        g.ClearClicked();
        // Segment 0 sets 10 and segment 9 sets 100, so a gauge click never reaches 0; the step
        // down cell does.
        s.SetVolume(c, kStep * (std::clamp(seg, 0, kSegments - 1) + 1));
        ApplyAudio();
        GameManager::PlayConfirmSound();
        Refresh();
    }
    const int clicked = cellButtons_.ClickedId();
    if (in.IsPressed(GameManager::GetConfirmButton()) || in.IsPressed(CursorMenu::kStartBit) ||
        clicked >= 0) {
        if (clicked >= 0 && clicked < kCellCount) cursor = CellOf(clicked);
        cellButtons_.ClearClicked();
        // The highlight goes first: it gives this cell the cursor look and would replace the
        // chosen look if it ran after PlayCell.
        HighlightAll();
        const int kind = KindAt(cursor);
        PlayCell(kind, 2, true);
        GameManager::PlayConfirmSound();
        // Cell 5, for example, gives channel 1 and remainder 2, the step up for effects.
        const int channel = kind / 3;
        switch (kind % 3) {
            case 0:
                s.SetMuted(channel, !s.IsMuted(channel));
                break;
            case 1:
                s.SetVolume(channel, std::clamp(s.GetVolume(channel) - kStep, 0, 100));
                break;
            default:
                s.SetVolume(channel, std::clamp(s.GetVolume(channel) + kStep, 0, 100));
                break;
        }
        ApplyAudio();
        Refresh();
        return false;
    }
    if (in.IsPressed(GameManager::GetCancelButton()) || in.IsPressed(CursorMenu::kRightMouseBit) ||
        backClicked) {
        GameManager::PlayCancelSound();
        decided = cancelled = true;
    }
    int dy = 0, dx = 0;
    // On one axis the later test wins, so down beats up and right beats left. The axes are
    // independent, so a diagonal moves both.
    if (Held(in, 0, 8)) dy = -1;
    if (Held(in, 1, 9)) dy = 1;
    if (Held(in, 2, 10)) dx = -1;
    if (Held(in, 3, 11)) dx = 1;
    if (dx == 0 && dy == 0) return false;
    GameManager::PlayCursorSound();
    // Adding the size first keeps the remainder from going negative: left from column 0 is (3 + 0
    // - 1) % 3 = 2, and down from row 1 is (2 + 1 + 1) % 2 = 0.
    cursor.x = (3 + cursor.x + dx) % 3;
    cursor.y = (2 + cursor.y + dy) % 2;
    HighlightAll();
    Refresh();
    return false;
}

}  // namespace jiffy

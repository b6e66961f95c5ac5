#pragma once
// What the two sorting puzzles share: the queries over one builder's containers and slot entries, the
// cursor that walks the selectable entries, the choice of a source and of a target, and the puzzle's
// turn. `Derived` gives `GetBuilder()`, `GetFreeSpace(i)`, `MarkValidTargets()` and the cues; `Builder`
// holds `ContainerCount`, `SlotList` (the containers) and `SlotRow` (the slot entries).
#include "core/app/GameManager.h"
#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "stages/sort/ReactionActor.h"
#include "stages/sort/SlotEntryMode.h"
#include "stages/sort/SortInput.h"
#include "stages/sort/SortPuzzleState.h"
#include "ui/framework/MenuButtonTarget.h"

namespace jiffy {

template <class Derived, class Builder, class Container, class Entry, class StateT>
class SortPuzzleBase : public eng::Component {
public:
    int cursor = 0, source = 0, target = 0;

    int GetAmount(int i) const {
        const Container* c = ContainerAt(i);
        return c ? c->GetAmount() : 0;
    }
    int GetTopColour(int i) const {
        const Container* c = ContainerAt(i);
        return c ? c->GetTopColour() : 0;
    }
    int GetTopRun(int i) const {
        const Container* c = ContainerAt(i);
        return c ? c->GetTopRun() : 0;
    }
    bool HasContent(int i) const { return GetAmount(i) > 0; }

    bool IsSelectable(int i) const {
        const Entry* e = EntryAt(i);
        const MenuButtonTarget* t = e ? e->target.Get() : nullptr;
        return t && t->inputEnabled && t->shown;
    }

    int NextSelectable(int step) const {
        return SortInput::Next(cursor, Count(), step, [this](int i) { return IsSelectable(i); });
    }

    // Every container holds one colour, and no colour stands in two.
    bool IsSolved() const {
        const int n = Count();
        for (int i = 0; i < n; ++i) {
            const Container* c = ContainerAt(i);
            if (c && !c->IsMonochrome()) return false;
        }
        for (int i = 0; i < n; ++i) {
            const int colour = GetTopColour(i);
            if (colour == 0) continue;
            for (int j = 0; j < n; ++j)
                if (j != i && GetTopColour(j) == colour) return false;
        }
        return true;
    }

    StateT State() const { return states_.Current(); }

protected:
    enum class TargetChoice { None, Cancelled, Chosen };

    int Count() const {
        const Builder* b = Derived::GetBuilder();
        return b ? b->ContainerCount : 0;
    }
    Container* ContainerAt(int i) const {
        const Builder* b = Derived::GetBuilder();
        const auto* list = b ? b->SlotList.Get() : nullptr;
        return list ? list->Get(i) : nullptr;
    }
    Entry* EntryAt(int i) const {
        const Builder* b = Derived::GetBuilder();
        const auto* row = b ? b->SlotRow.Get() : nullptr;
        return row ? row->Get(i) : nullptr;
    }

    void EnableFilledEntries() {
        for (int i = 0; i < Count(); ++i)
            if (Entry* e = EntryAt(i)) e->SetEnabled(GetAmount(i) > 0);
    }

    void HideMarkers() {
        const Builder* b = Derived::GetBuilder();
        const auto* row = b ? b->SlotRow.Get() : nullptr;
        for (int i = 0; row && i < row->Count(); ++i)
            if (Entry* e = row->Get(i)) e->SetVisible(false);
    }

    // A filled container shows its effect, an empty one none.
    void RefreshContainerEffects() {
        for (int i = 0; i < Count(); ++i) {
            Container* c = ContainerAt(i);
            if (!c) continue;
            const bool filled = c->GetAmount() > 0;
            if (filled && !c->HasEffect()) {
                c->PlayEffect();
            } else if (!filled && c->HasEffect()) {
                c->ClearEffect();
            }
        }
    }

    // A click puts the cursor on its entry; left and right walk the selectable ones.
    void HandleCursorInput() {
        if (!SortInput::HasControl()) return;
        for (int i = 0; i < Count(); ++i) {
            const Entry* e = EntryAt(i);
            if (e && e->WasClicked()) {
                GameManager::PlayCursorSound();
                cursor = e->target->id;
                break;
            }
        }
        if (SortInput::Left()) {
            GameManager::PlayCursorSound();
            cursor = NextSelectable(-1);
        } else if (SortInput::Right()) {
            GameManager::PlayCursorSound();
            cursor = NextSelectable(+1);
        }
    }

    bool ConfirmPressed() const {
        const Entry* e = EntryAt(cursor);
        return e && e->IsEnabled() && (e->WasClicked() || SortInput::Confirm());
    }

    // The cursor's container becomes the source when confirmed; the valid targets are then marked.
    bool TakeCursorAsSource() {
        HandleCursorInput();
        if (!ConfirmPressed()) return false;
        GameManager::PlaySfx(Derived::kChooseCue);
        source = cursor;
        if (Entry* e = EntryAt(source)) e->mode = SlotEntryMode::Source;
        self().MarkValidTargets();
        states_.Request(StateT::ChooseTarget);
        return true;
    }

    // Confirming the source again puts it back; confirming a container that has room for the
    // source's top run makes it the target.
    TargetChoice ConfirmTarget() {
        if (!ConfirmPressed()) return TargetChoice::None;
        if (cursor == source) {
            PutBack();
            return TargetChoice::Cancelled;
        }
        if (!HasContent(source) || GetTopRun(source) > self().GetFreeSpace(cursor)) return TargetChoice::None;
        GameManager::PlaySfx(Derived::kConfirmCue);
        target = cursor;
        return TargetChoice::Chosen;
    }

    // The chosen source goes back, and the choice starts over.
    void PutBack() {
        GameManager::PlaySfx(Derived::kCancelCue);
        if (Entry* e = EntryAt(source)) e->mode = SlotEntryMode::Idle;
        EnableFilledEntries();
        states_.Request(StateT::Reset);
    }

    void KeepCursorSelectable() {
        if (!IsSelectable(cursor)) cursor = NextSelectable(+1);
    }

    // The stage is decided: control ends and the character reacts.
    void EndTurn(ReactionState reaction) {
        if (GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr)
            gm->ControlEnabled = false;
        if (Builder* b = Derived::GetBuilder(); b && b->Reactions) b->Reactions->Request(reaction);
    }

    StateMachine<StateT> states_;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace jiffy

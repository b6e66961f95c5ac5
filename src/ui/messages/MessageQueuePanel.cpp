/*
 * Takes queued messages from the front, composes the text of each by its kind and shows it in a
 * window of its own. Update drives the state machine through Step, then watches the open window:
 * once that is done or gone, it is destroyed and the next message is requested. An empty queue
 * leads to Finished, where the panel destroys its own object, so the owner must fill or suspend it
 * before its first Update.
 */
#include "ui/messages/MessageQueuePanel.h"

#include "core/app/GameManager.h"
#include "core/app/GameServices.h"
#include "core/data/GameDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "save/data/SaveData.h"
#include "ui/framework/MenuViewParts.h"
#include "ui/messages/MessageWindow.h"

namespace jiffy {
namespace {

// Puts the number in place of the first "{0}"; a text without one comes back unchanged. Negative
// values count as 0, because the formatter takes an unsigned number and -1 would otherwise turn
// into 4294967295.
std::string WithNumber(std::string text, int32_t value) {
    const std::string number = MenuViewParts::FormatNumber(static_cast<uint32_t>(value < 0 ? 0 : value));
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    return text;
}

}  // namespace

int MessageQueuePanel::PendingCount() const {
    return static_cast<int>(messages_.size()) + (window_.Get() ? 1 : 0);
}

MessageWindow* MessageQueuePanel::CurrentWindow() const {
    eng::GameObject* w = window_.Get();
    return w ? w->GetComponent<MessageWindow>() : nullptr;
}

// Kinds without a reward popup, unknown numbers included, fall to mode 0, the plain message.
int MessageQueuePanel::PopupMode(int32_t kind) {
    switch (static_cast<MessageKind>(kind)) {
        case MessageKind::RewardIcon:
            return 2;
        case MessageKind::RewardFirstWord:
            return 3;
        case MessageKind::RewardSecondWord:
            return 4;
        default:
            return 0;
    }
}

std::string MessageQueuePanel::Compose(const QueuedMessage& m,
                                       const std::function<std::string(const std::string&)>& localize,
                                       const std::vector<std::string>& lineupNames) {
    // This range also guards the index into kKindKeys, which has entries 0 to 12 with 0 left
    // blank. Any other kind gives an empty text.
    if (m.kind < 1 || m.kind > 12) return {};
    // Starts with the separator, so it can be appended as a line of its own; the goal and reward
    // kinds use it.
    const std::string quoted = std::string(kSeparator) + kQuoteOpen + m.text + kQuoteClose;
    switch (static_cast<MessageKind>(m.kind)) {
        case MessageKind::DailyLineup: {
            std::string text = localize(kKindKeys[6]);
            for (const std::string& name : lineupNames) text += kSeparator + name;
            return text;
        }
        case MessageKind::GoalMet:
            return localize(kKindKeys[7]) + kSeparator + WithNumber(localize(kValueLineKey), m.value) +
                   quoted;
        case MessageKind::RewardPoints:
            return localize(kKindKeys[8]) + kSeparator + WithNumber(localize(kValueLineKey), m.value) +
                   quoted;
        case MessageKind::RewardIcon:
        case MessageKind::RewardFirstWord:
        case MessageKind::RewardSecondWord:
            // Three lines: the shared reward heading from entry 8, the line of the message's own
            // kind, then the quoted text.
            return localize(kKindKeys[8]) + kSeparator + localize(kKindKeys[m.kind]) + quoted;
        case MessageKind::PointsShort:
            return WithNumber(localize(kKindKeys[12]), m.value);
        default:
            return localize(kKindKeys[m.kind]);
    }
}

std::vector<std::string> MessageQueuePanel::LineupNames() const {
    std::vector<std::string> names;
    const GameDatabase* db = GameManager::GetGameDatabase();
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!db || !gm) return names;
    const SaveData& save = gm->GetSaveData();
    for (int32_t id : save.DailyLineup) {
        const ItemDefinition* item = db->items.Get(id);
        if (!item) continue;  // the save may name a goal the tables no longer have
        // Goals that need the feature stay out of the list until the save has its flag set.
        if (item->needsFeature1 && !save.GetFeatureFlag(0)) continue;
        names.push_back(GameManager::Localize(item->nameKey));
    }
    return names;
}

void MessageQueuePanel::Start() {
    states_.Request(MessageQueueState::TakeNext);
}

void MessageQueuePanel::Update() {
    // While paused or suspended nothing moves on: no new window opens, and one that is already
    // done stays until updates resume.
    if (GameManager::IsPaused() || suspended) return;
    Step();
    if (states_.Current() == MessageQueueState::Showing) {
        MessageWindow* w = CurrentWindow();
        // A missing window counts as finished. If none could be created, the message is dropped
        // and the queue goes on instead of waiting forever.
        if (!w || w->done) {
            if (eng::GameObject* o = window_.Get()) GetWorld().Destroy(*o);
            window_ = {};
            states_.Request(MessageQueueState::TakeNext);
        }
    }
}

void MessageQueuePanel::Step() {
    // Repeats while the machine reports a change, so a state requested inside a case can be
    // entered in the same call.
    while (states_.TryAdvance()) {
        switch (states_.Current()) {
            case MessageQueueState::TakeNext: {
                if (messages_.empty()) {
                    states_.Request(MessageQueueState::Finished);
                    break;
                }
                // Moved out before the pop, which destroys the front element.
                QueuedMessage m = std::move(messages_.front());
                messages_.pop_front();
                MessageWindow* w = GameServices::CreateMessageWindow();
                if (w) {
                    window_ = &w->Object();
                    // The mode has to be set before ShowText, which uses it to choose the body the
                    // text goes into.
                    w->mode = PopupMode(m.kind);
                    // A plain message leaves the window's value at its default of 1.
                    if (w->mode != 0) w->value = m.value;
                    const std::vector<std::string> names =
                        m.kind == static_cast<int32_t>(MessageKind::DailyLineup) ? LineupNames()
                                                                                 : std::vector<std::string>{};
                    w->ShowText(Compose(
                        m, [](const std::string& k) { return GameManager::Localize(k); }, names));
                }
                states_.Request(MessageQueueState::Showing);
                break;
            }
            case MessageQueueState::Showing:
                break;
            case MessageQueueState::Finished:
                // The panel goes with its object, so a message added after this point is not
                // shown.
                GetWorld().Destroy(Object());
                break;
        }
    }
}

JIFFY_COMPONENT(MessageQueuePanel)

}  // namespace jiffy

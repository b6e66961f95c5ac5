#pragma once
// A queue of messages shown one window at a time, on an object of its own under the overlay root.
// Its owner fills it (optionally holding it suspended until its own sequence is ready), and the panel
// opens a window per message, waits until the player closes it, and destroys itself once it runs dry.
#include <deque>
#include <functional>
#include <string>

#include "core/generic/StateMachine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/messages/QueuedMessage.h"

namespace jiffy {

class MessageWindow;

enum class MessageQueueState : int32_t { TakeNext = 0, Showing = 1, Finished = 2 };

class MessageQueuePanel : public eng::Component {
public:
    static constexpr const char* kSeparator = "\n";
    static constexpr const char* kQuoteOpen = "\u201C";
    static constexpr const char* kQuoteClose = "\u201D";
    // Kinds 1 to 12 by their first key; kinds 8 to 11 share the reward heading.
    static constexpr const char* kKindKeys[13] = {
        "",
        "message.feature_1",
        "message.feature_2",
        "message.feature_3",
        "message.feature_4",
        "message.new_prizes",
        "message.daily_lineup",
        "message.goal_met",
        "message.reward",
        "message.reward_icon",
        "message.reward_first_word",
        "message.reward_second_word",
        "message.points_short",
    };
    static constexpr const char* kValueLineKey = "message.value_line";

    bool suspended = false;

    void Enqueue(QueuedMessage message) { messages_.push_back(std::move(message)); }
    // Messages waiting, plus one while a window is open.
    int PendingCount() const;
    const std::deque<QueuedMessage>& Messages() const { return messages_; }
    MessageWindow* CurrentWindow() const;
    MessageQueueState State() const { return states_.Current(); }

    void Start() override;
    void Update() override;

    // The window text of a message, by its kind. `localize` looks up a key; kind 6 also needs the
    // names of today's goals, which the caller hands in already localised.
    static std::string Compose(const QueuedMessage& message,
                               const std::function<std::string(const std::string&)>& localize,
                               const std::vector<std::string>& lineupNames = {});
    // The popup mode of a message's window: 2, 3 or 4 for the card-part rewards, else 0.
    static int PopupMode(int32_t kind);

private:
    void Step();
    std::vector<std::string> LineupNames() const;

    std::deque<QueuedMessage> messages_;
    eng::Handle<eng::GameObject> window_;
    StateMachine<MessageQueueState> states_;
};

}  // namespace jiffy

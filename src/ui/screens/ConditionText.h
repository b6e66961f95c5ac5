#pragma once
// The name or description of a collection goal as the player reads it: its world, stage and
// threshold written in. The collection screen and the messages of a finished stage both show them,
// so that a goal reads the same in the list and in the message that announces it.
#include <cstdint>
#include <functional>
#include <string>

namespace jiffy {

class ConditionText {
public:
    using Localizer = std::function<std::string(const std::string&)>;
    static constexpr const char* kWorldKey = "collection.world.";  // + the goal's target world, 1 to 6

    // The text of `key` with {world}, {stage} and {0} replaced.
    static std::string Format(const Localizer& localize, const std::string& key, int32_t target,
                              int32_t stage, int32_t threshold);
};

}  // namespace jiffy

#pragma once
// The player's points counter on the menu screens: a coin tag with the number.
#include <cstdint>

#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class CounterLabel : public MenuViewParts {
public:
    static constexpr const char* kPath = "UiRoot/Points";
    explicit CounterLabel(const SceneContentLoader& content) : CounterLabel(content, kPath, "CounterLabel") {}
    void SetValue(uint32_t n) { SetLabel(FormatNumber(n)); }

protected:
    CounterLabel(const SceneContentLoader& content, const char* path, const char* view);
};

}  // namespace jiffy

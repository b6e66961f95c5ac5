#pragma once
// The stage-select view as far as boot fills it: each world's progress value, which decides the
// slots that are open. The stage-select screen builds the rest of the view on it.
#include <map>

namespace jiffy {

class StageSelectView {
public:
    std::map<int, int> worldProgress;  // world id -> progress level
};

}  // namespace jiffy

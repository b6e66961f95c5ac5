#pragma once
// What it really is: the replay-or-leave choice after a failed single stage (see ScreenSequenceA),
// over the single-stage list.
#include "ui/views/ScreenSequenceA.h"

namespace jiffy {

class ScreenSequenceB : public ScreenSequenceA {
public:
    static void Fields(eng::FieldList<ScreenSequenceB>&) {}

protected:
    MenuListView* List() const override;
};

}  // namespace jiffy

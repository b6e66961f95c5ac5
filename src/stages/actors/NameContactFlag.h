#pragma once
// A zone that notices blocks: reads not clear when a block overlapped it since the last physics step
// (the guard's beat, the gate's plates). It never counts the exempt object.
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"
#include "stages/actors/BlockZoneFlag.h"

namespace jiffy {

class NameContactFlag : public BlockZoneFlag {
public:
    // Flags on the other cells of one zone: the zone is clear only when all of them are.
    std::vector<eng::Handle<NameContactFlag>> Parts;

    bool IsClear() const;

    static void Fields(eng::FieldList<NameContactFlag>& f) {}

protected:
    bool Counts(const std::string& name) const override;
};

}  // namespace jiffy

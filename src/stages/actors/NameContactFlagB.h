#pragma once
// The zone flag that exempts nothing: any block overlapping it since the last physics step makes it
// read not clear.
#include <string>

#include "engine/scene/Fields.h"
#include "stages/actors/BlockZoneFlag.h"

namespace jiffy {

class NameContactFlagB : public BlockZoneFlag {
public:
    static void Fields(eng::FieldList<NameContactFlagB>& f) {}

protected:
    bool Counts(const std::string& name) const override;
};

}  // namespace jiffy

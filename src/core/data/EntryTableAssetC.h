#pragma once
// EntryTableAssetC is the table of stage counts: how many stages each stage kind has, keyed by kind.
#include <cstdint>

#include "core/data/StageKind.h"
#include "core/generic/EntryTableAsset.h"

namespace jiffy {

struct StageKindCount {
    StageKind kind = StageKind::None;
    int32_t count = 0;
    static void Fields(RecordFields<StageKindCount>& f) {
        f("kind", &StageKindCount::kind)("count", &StageKindCount::count);
    }
};

struct StageKindCountKey {
    StageKind operator()(const StageKindCount& c) const { return c.kind; }
};

class EntryTableAssetC : public EntryTableAsset<StageKindCount, StageKind, StageKindCountKey> {
public:
    EntryTableAssetC() : EntryTableAsset("EntryTableAssetC (stage counts)") {}
};

}  // namespace jiffy

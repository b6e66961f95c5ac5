#pragma once
// A label of the course's odds: on start it writes, by its kind, the sure text or one of the two
// gambles' chances (or their complements) from the course tuning into its object's text.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

struct TuningConfigAsset;

enum class StageStatKind : int32_t { Fixed = 0, ChanceA = 1, MissA = 2, ChanceB = 3, MissB = 4 };

class StageStatLabel : public eng::Component {
public:
    StageStatKind Kind = StageStatKind::Fixed;

    static void Fields(eng::FieldList<StageStatLabel>& f);
    void Start() override;

    // The text of a kind for that tuning ("" for a kind outside the five).
    static std::string TextFor(StageStatKind kind, const TuningConfigAsset& tuning);
};

}  // namespace jiffy

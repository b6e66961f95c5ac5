#pragma once
// The trail a boost pickup hangs on the course runner: it shows its effect once and removes itself
// on the first unpaused frame on which its runner is gone or no longer boosted.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class CourseRunnerPlayer;

class CourseBoostFollower : public eng::Component {
public:
    int32_t Kind = 0;  // 0 the trail, 1 the puff
    eng::Handle<CourseRunnerPlayer> Owner;

    static void Fields(eng::FieldList<CourseBoostFollower>& f);
    void Start() override;
    void Update() override;
};

}  // namespace jiffy

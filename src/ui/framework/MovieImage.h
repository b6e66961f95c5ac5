#pragma once
// Shows the current frame of a movie player (on the same object or a parent) in this object's image,
// fitted to the movie's aspect.
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace jiffy {

class MovieImage : public eng::Component {
public:
    static void Fields(eng::FieldList<MovieImage>&) {}
    void LateUpdate() override;

private:
    unsigned shownTexture_ = 0;
};

}  // namespace jiffy

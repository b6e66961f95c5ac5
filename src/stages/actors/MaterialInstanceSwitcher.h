#pragma once
// Swaps the paint of an object's renderers for an alternate look that carries one value, the
// dissolve amount: a value above 0 paints the alternate tint and eats the surface away by the value,
// 0 or below puts the kept paint back. The board's absorbed opponents and the walkers fade with it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace jiffy {

class MaterialInstanceSwitcher : public eng::Component {
public:
    // Content fields: the renderers whose paint is switched (all of the object's tree when empty) and
    // the alternate tint (alpha 0 keeps each renderer's own colour).
    std::vector<eng::Handle<eng::MeshRenderer>> renderers;
    glm::vec4 alternateTint{0};

    static void Fields(eng::FieldList<MaterialInstanceSwitcher>& f);

    void SetValue(float value);
    float GetValue() const { return value_; }

    void Start() override;
    void Update() override;
    void Apply();

private:
    struct Kept {
        eng::Handle<eng::MeshRenderer> renderer;
        glm::vec4 tint{1};
        float dissolve = 0;
    };
    std::vector<Kept> kept_;
    bool started_ = false;
    bool dirty_ = false;
    float value_ = 0;
};

}  // namespace jiffy

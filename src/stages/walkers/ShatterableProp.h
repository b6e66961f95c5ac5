#pragma once
// A sand grain that a bubble can turn to glass: struck by a bubble, or touching glass, it takes the
// shattered name (harmless to walkers), its broken look, and the walker ray layer. Fast grains
// spark on scenery.
#include <string>

#include <glm/glm.hpp>

#include "core/generic/StateMachine.h"
#include "engine/physics2d/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Handle.h"

namespace eng {
class MeshRenderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace jiffy {

enum class ShatterState : int32_t { Intact = 0, Shattered = 1, Remove = 2, Gone = 3 };

class ShatterableProp : public eng::Component, public eng::ContactListener2D {
public:
    StateMachine<ShatterState> States;
    eng::Handle<eng::Rigidbody2D> Body;
    eng::Handle<eng::SpriteRenderer> Sprite;
    std::string BrokenSprite;  // texture of the broken look, for a sprite
    glm::vec4 BrokenColor{1};  // colour of the broken look (sprite colour or mesh tint)

    ShatterableProp() { States.SetStarted(true); }
    static void Fields(eng::FieldList<ShatterableProp>& f);
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionStay2D(const eng::Collision2D& collision) override;

private:
    eng::Handle<eng::MeshRenderer> mesh_;
};

}  // namespace jiffy

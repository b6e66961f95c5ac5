#pragma once
// One card of the world carousel: the world's name, emblem and accent band, a ribbon when the world has
// no stages yet, and the card's eased motion between the carousel's three places (left, centre,
// right). A move starts from wherever the card stands, so a slide cut short by another move stays
// smooth.
#include <glm/glm.hpp>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace jiffy {

class CarouselCard : public eng::Component {
public:
    // The roles of the carousel's card states: rest in the centre, move out to the left or right
    // place, come in from the left or the right to the centre.
    enum class Role { Centre = 0, ToLeft = 1, ToRight = 2, FromLeft = 3, FromRight = 4 };
    static constexpr float kSideX = 640;
    static constexpr float kSideScale = 0.74f;
    static constexpr float kSideTilt = 6;  // degrees; the side cards lean toward the centre
    static constexpr float kSideShade = 0.72f;

    float seconds = 0.25f;
    eng::Handle<eng::Text> name;
    eng::Handle<eng::Image> face;
    eng::Handle<eng::Image> emblem;
    eng::Handle<eng::Image> band;
    eng::Handle<eng::GameObject> ribbon;
    eng::Handle<eng::GameObject> focus;

    static void Fields(eng::FieldList<CarouselCard>& f);
    void Awake() override;
    void Update() override;

    void Play(Role role, bool force);
    void SetVisible(bool visible);
    Role Current() const { return role_; }
    bool Moving() const { return elapsed_ < seconds; }
    // Where a role ends: x of the anchored position, scale, tilt and shade (1 is full light).
    struct Pose {
        float x, scale, tilt, shade;
    };
    static Pose End(Role role);

private:
    void Apply(const Pose& p);
    Pose from_{0, 1, 0, 1}, to_{0, 1, 0, 1}, now_{0, 1, 0, 1};
    Role role_ = Role::Centre;
    float elapsed_ = 1;
    bool played_ = false;
    eng::Handle<eng::CanvasGroup> group_;
};

}  // namespace jiffy

#pragma once
// The course runner's tier badge: the runner places and fills its gauge (the badge object) and asks
// for it each frame its badge is on. Its container is switched on once at bind, so only the handle
// decides whether it shows.
#include "ui/framework/MenuViewParts.h"

namespace jiffy {

class BadgeView : public MenuViewParts {
public:
    static constexpr const char* kContainerPath = "UiRoot/CourseBadges";
    static constexpr const char* kPath = "UiRoot/CourseBadges/Badge";
    explicit BadgeView(const SceneContentLoader& content);
    eng::GameObject* Gauge() const { return gauge_.Get(); }

private:
    eng::Handle<eng::GameObject> gauge_;
};

}  // namespace jiffy

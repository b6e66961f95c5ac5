#pragma once
// The root of the menu-panel content scene (the daily draw's menu, its prize popup and the small
// panels around them): created over that scene once everything has loaded, it holds the view sets
// that screen modules registered for it and applies their visibility once a frame. While time is
// stopped nothing is shown or hidden.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UiViewSet.h"

namespace jiffy {

class MenuViewRoot : public eng::Component {
public:
    static constexpr int kExecutionOrder = 90000;  // with the interface root, before click targets clear

    void Bind(const SceneContentLoader& content);
    void LateUpdate() override;
    bool Bound() const { return bound_; }

    template <typename T>
    T* ViewSet() const {
        for (const auto& set : viewSets_)
            if (T* t = dynamic_cast<T*>(set.get())) return t;
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<UiViewSet>> viewSets_;
    bool bound_ = false;
};

}  // namespace jiffy
